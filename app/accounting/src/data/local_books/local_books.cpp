/*
 * Moves a books file from this computer to the server. find() yields an object only for a file
 * that exists and isn't recorded as uploaded; upload() then reads it through sendAll(), which
 * checks and counts everything before it opens an import, sends the tables part by part and closes
 * the import with the settings. Only after that has succeeded and the database is closed does
 * retire() rename the file. If renaming fails, a preference holding the file's path takes over,
 * and the next find() reads it.
 */
#include "accounting/src/data/local_books/local_books.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/schema/accounting_database.h"
#include "core/services/preferences.h"

#include <toolkit/async/clock.h>
#include <toolkit/channels/host_folders.h>
#include <toolkit/sql/sql.h>
#include <toolkit/sql/sql_error.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <exception>

namespace oz::accounting {
namespace {

// The upload order; "settings" travels apart, with the finishing call.
constexpr std::array<const char *, 22> kUploadOrder = {
    "contacts",           "projects",           "accounts",      "tax_codes",      "journal_entries",  "journal_lines",
    "reconciliations",    "trade_documents",    "document_lines", "payments",      "payment_allocations",
    "credit_allocations", "products",           "warehouses",    "stock_movements", "price_lists",     "price_list_items",
    "contact_prices",     "budgets",            "budget_lines",  "tax_returns",    "audit_events"};

// The alias under which each page query selects the rowid: sendAll() reads its cursor from it, and
// uploadedRow() leaves it out of what is sent.
const QString kRowidColumn = QStringLiteral("_rowid");

// Where a file that could not be renamed is recorded as uploaded.
QString uploadedMarkerKey(const QString &organizationId)
{
    // The id goes in unaltered, unlike in fileNameFor(); the value kept under this key is the
    // file's path.
    return QStringLiteral("accounting.uploadedBooks.") + organizationId;
}

// Turns one stored cell into JSON by its type: NULL becomes null, text UTF-8, and numbers pass
// through as they are.
tk::Json jsonOf(const tk::sql::Value &value)
{
    return std::visit(
        [](const auto &cell) -> tk::Json {
            using Cell = std::decay_t<decltype(cell)>;
            if constexpr (std::is_same_v<Cell, std::nullptr_t>)
                return nullptr;
            else if constexpr (std::is_same_v<Cell, QString>)
                return cell.toStdString();
            else if constexpr (std::is_same_v<Cell, QByteArray>)
                return cell.toBase64().toStdString(); // raw bytes are no JSON text

            else
                return cell;
        },
        value);
}

// A row as the server takes it: its columns by SQL name, in column order, without the paging
// column.
tk::Json uploadedRow(const tk::sql::Row &row)
{
    tk::Json json = tk::Json::object();
    for (qsizetype i = 0; i < row.columns().size(); ++i) {
        if (row.columns()[i] != kRowidColumn)
            json[row.columns()[i].toStdString()] = jsonOf(row.values()[std::size_t(i)]);
    }
    return json;
}

// The whole file is read once before anything is sent, so that a damaged file fails before the
// server has begun an import.
QCoro::Task<> checkWholeFile(const AccountingDatabase &database)
{
    // SQLite answers a sound file with a single row reading "ok"; otherwise the rows describe the
    // problems found, so any other shape counts as damage.
    auto checking = database.select({"PRAGMA quick_check"});
    const std::vector<tk::sql::Row> verdict = co_await checking;
    if (verdict.size() != 1 || verdict.front().values().empty() ||
        verdict.front().values().front() != tk::sql::Value(QStringLiteral("ok")))
        throw tk::sql::SqlError(tk::sql::SqlError::kMisuse, QStringLiteral("The books file is damaged"));
}

// The page's rows as sent, cut into parts of at most `pageBytes` (a larger row goes alone).
std::vector<tk::Json> partsOf(const std::vector<tk::sql::Row> &rows, qint64 pageBytes)
{
    std::vector<tk::Json> parts;
    tk::Json part = tk::Json::array();
    qint64 bytes = 0;
    for (const tk::sql::Row &row : rows) {
        tk::Json sent = uploadedRow(row);
        // The extra byte stands for the comma between rows.
        const qint64 size = qint64(sent.dump().size()) + 1;
        // With a limit of 100 and rows counted as 61, 51 and 121 bytes, 61 + 51 passes the limit
        // and so does 51 + 121, which gives three parts. The check for an empty part lets the
        // 121-byte row through alone and keeps empty parts from being sent.
        if (!part.empty() && bytes + size > pageBytes) {
            parts.push_back(std::move(part));
            part = tk::Json::array();
            bytes = 0;
        }
        part.push_back(std::move(sent));
        bytes += size;
    }
    // The loop only stores a part when the next row overflows it, so the last one is still pending
    // here.
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

// Counts the rows of the uploaded tables, settings excluded, once the file has passed its check. A
// table that can't be read fails here, before an import has begun.
QCoro::Task<qint64> totalRows(const AccountingDatabase &database)
{
    auto checking = checkWholeFile(database);
    co_await checking;
    qint64 total = 0;
    for (const char *table : kUploadOrder) {
        auto counting = database.selectSingle({tk::sql::Sql("SELECT COUNT(*) AS n FROM ") + tk::sql::Sql::identifier(QString::fromUtf8(table))});
        const tk::sql::Row row = co_await counting;
        total += row.get<qint64>(QStringLiteral("n"));
    }
    co_return total;
}

// The order matters: count, beginImport, the rows, then finishImport with the settings. Any
// failure leaves by exception, so finishImport is never reached after a part that failed.
QCoro::Task<> sendAll(const AccountingDatabase &database, BooksApi &api, std::function<void(double)> progress, qint64 pageBytes)
{
    auto counting = totalRows(database);
    const qint64 total = co_await counting;
    progress(0.0);
    auto beginning = api.call(QStringLiteral("transfer.beginImport"));
    co_await beginning;
    qint64 sent = 0;
    for (const char *table : kUploadOrder) {
        // Each page continues after the last rowid seen instead of skipping by offset, so gaps
        // left by deleted rows do no harm. If a page ends at rowid 1700, the next asks for rowid >
        // 1700.
        const tk::sql::Sql page = tk::sql::Sql("SELECT rowid AS _rowid, * FROM ") + tk::sql::Sql::identifier(QString::fromUtf8(table)) +
                                  " WHERE rowid > ? ORDER BY rowid LIMIT " + tk::sql::Sql::integer(LocalBooks::kPageSize);
        qint64 cursor = -1;
        for (;;) {
            auto selecting = database.select({page, {cursor}});
            const std::vector<tk::sql::Row> rows = co_await selecting;
            if (rows.empty())
                break;
            cursor = rows.back().get<qint64>(kRowidColumn);
            std::vector<tk::Json> parts = partsOf(rows, pageBytes);
            for (tk::Json &part : parts) {
                // Counted before the part is moved into the parameters below.
                sent += qint64(part.size());
                tk::Json parameters = {{"table", table}, {"rows", std::move(part)}};
                auto importing = api.call(QStringLiteral("transfer.importRows"), std::move(parameters));
                co_await importing;
                // The added one holds back the last step for finishImport: with 3 rows in all, the
                // last part reports 3 / 4 = 0.75, and 1.0 follows only after the server has
                // finished.
                progress(double(sent) / double(total + 1));
            }
        }
    }
    auto readingSettings = database.select({"SELECT key, value FROM settings"});
    const std::vector<tk::sql::Row> settings = co_await readingSettings;
    tk::Json settingRows = tk::Json::array();
    for (const tk::sql::Row &row : settings)
        settingRows.push_back(uploadedRow(row));
    tk::Json parameters = {{"settings", std::move(settingRows)}};
    auto finishing = api.call(QStringLiteral("transfer.finishImport"), std::move(parameters));
    co_await finishing;
    progress(1.0);
}

} // namespace

// Private, so that find() is what creates these objects, after it has seen the file.
LocalBooks::LocalBooks(QString organizationId, QString path) : m_organizationId(std::move(organizationId)), m_path(std::move(path)) {}

// "shop/12" gives "ozmira_accounting_shop_12.db". Replacing separators and dots keeps the id a
// single file name within the folder.
QString LocalBooks::fileNameFor(const QString &organizationId)
{
    QString id = organizationId;
    for (QChar &c : id) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!kept)
            c = '_';
    }
    return QStringLiteral("ozmira_accounting_") + id + QStringLiteral(".db");
}

QCoro::Task<std::optional<LocalBooks>> LocalBooks::find(QString organizationId)
{
    try {
        auto asking = tk::host::applicationDocumentsFolder();
        const QString folder = co_await asking;
        const QString path = QDir(folder).filePath(fileNameFor(organizationId));
        if (!QFileInfo(path).isFile())
            co_return std::nullopt;
        auto opening = Preferences::getInstance();
        const Preferences preferences = co_await opening;
        auto reading = preferences.getString(uploadedMarkerKey(organizationId));
        const std::optional<QString> uploaded = co_await reading;
        // An absent marker equals no path, so the file is offered. A marker for a different path
        // doesn't hide this file either.
        if (uploaded == path)
            co_return std::nullopt;
        co_return LocalBooks(std::move(organizationId), path);
    } catch (const std::exception &) {
        co_return std::nullopt; // then there is simply nothing to offer
    }
}

QCoro::Task<std::optional<QString>> LocalBooks::upload(BooksApi &api, std::function<void(double)> progress, qint64 pageBytes) const
{
    AccountingDatabase database = AccountingDatabase::reading(m_path);
    // A coroutine can't co_await inside a catch block, so the failure is kept here and rethrown
    // once the database has been closed.
    std::exception_ptr failure;
    try {
        auto sending = sendAll(database, api, std::move(progress), pageBytes);
        co_await sending;
    } catch (const AccountingException &) {
        // Must come before the std::exception handler, which would otherwise replace the server's
        // message and outcome with the text about an unreadable file.
        failure = std::current_exception();
    } catch (const std::exception &error) {
        // SQLite's and the JSON library's own texts are for the log, not for the user.
        qWarning().noquote() << QStringLiteral("[LocalBooks] %1: %2").arg(m_path, QString::fromUtf8(error.what()));
        failure = std::make_exception_ptr(AccountingException(kUnreadableFile));
    }
    // Closed on success and failure alike, and before retire(), because Windows usually refuses to
    // rename an open file.
    auto closing = database.close();
    co_await closing;
    // Leaves before retire(), so a failed upload keeps the file's name and it can be offered
    // again.
    if (failure)
        std::rethrow_exception(failure);
    auto retiring = retire();
    co_return co_await retiring;
}

QCoro::Task<std::optional<QString>> LocalBooks::retire() const
{
    // Gives for instance 2025-03-04T091500; the time has no colons, which Windows forbids in file
    // names.
    const QString stamp = tk::Clock::current().now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
    // QFile::rename() never overwrites: it returns false when the new name is taken, and the
    // marker below is used instead.
    if (QFile::rename(m_path, m_path + QStringLiteral(".uploaded-") + stamp))
        co_return std::nullopt;
    // Left under its name, the file would be offered, and its books sent, once more.
    try {
        auto opening = Preferences::getInstance();
        const Preferences preferences = co_await opening;
        auto recording = preferences.setString(uploadedMarkerKey(m_organizationId), m_path);
        co_await recording;
    } catch (const std::exception &) {
        // Neither the rename nor the marker worked, so only this notice can keep the user from
        // sending the books twice.
        co_return QStringLiteral("Your books were uploaded, but the file %1 couldn't be renamed and may be offered again. "
                                 "Don't upload it a second time.")
            .arg(QDir::toNativeSeparators(m_path));
    }
    co_return QStringLiteral("Your books were uploaded. The file %1 couldn't be renamed; it stays as it is and won't be offered again.")
        .arg(QDir::toNativeSeparators(m_path));
}

} // namespace oz::accounting
