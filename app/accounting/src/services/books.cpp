#include "accounting/src/services/books.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/backup_file.h"

#include <toolkit/async/clock.h>
#include <toolkit/channels/host_folders.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace oz::accounting {
namespace {

const QString kForeignBackupRefused =
    QStringLiteral("This backup belongs to another organization, and restoring it here is not allowed.");

const QString kSafetyCopyUnreadable = QStringLiteral(
    "The server's copy of the books couldn't be saved as a backup that can be restored, so nothing was changed. Try again later.");

// The local moment to the second as file-name text: 2024-05-01T14-03-22. Copies of one second
// are told apart by the reservation's "-2", "-3" suffixes.
QString safetyTimeText()
{
    return tk::Clock::current().now().toLocalTime().toString(Qt::ISODate).replace(':', '-');
}

} // namespace

Books::Books(std::shared_ptr<BooksApi> api, AccountingSession session) : m_api(std::move(api)), m_session(std::move(session)) {}

std::shared_ptr<Books> Books::connect(const AccountingSession &session)
{
    return std::make_shared<Books>(std::make_shared<BooksApi>(session.baseUrl, session.token), session);
}

QCoro::Task<> Books::close() const
{
    auto closing = m_api->close();
    co_await closing;
}

QCoro::Task<> Books::backupTo(QString path) const
{
    makeFolder(QFileInfo(path).absolutePath());
    auto exporting = m_api->call(QStringLiteral("transfer.export"));
    tk::Json tables = co_await exporting;
    tk::Json backup = tk::Json::object();
    backup["format"] = BooksBackup::kFormat;
    backup["version"] = BooksBackup::kVersion;
    backup["organizationId"] = m_session.organizationId.toStdString();
    backup["exportedAt"] = tk::Clock::current().now().toUTC().toString(Qt::ISODateWithMs).toStdString();
    backup["tables"] = std::move(tables);
    writeBackupFile(path, QByteArray::fromStdString(backup.dump()));
    auto recording = m_api->call(QStringLiteral("audit.backup"));
    co_await recording;
}

QCoro::Task<QString> Books::safetyBackup(QString reason) const
{
    auto asking = tk::host::applicationDocumentsFolder();
    const QString documents = co_await asking;
    const QString folder = QDir(documents).filePath(QString::fromUtf8(kSafetyFolder));
    makeFolder(folder);
    BackupReservation reservation(folder, QStringLiteral("books-before-") + reason + '-' + safetyTimeText());
    auto writing = backupTo(reservation.path());
    co_await writing;
    // The copy is the way back from what follows: one that would not restore (an export that is
    // not an object of tables) stops the operation here, before anything is changed.
    try {
        auto checking = BooksBackup::read(reservation.path(), m_session.organizationId);
        co_await checking;
    } catch (const AccountingException &) {
        throw AccountingException(kSafetyCopyUnreadable);
    }
    co_return reservation.keep();
}

QCoro::Task<> Books::restoreFrom(BooksBackup backup)
{
    // A leave covers the one restore it was asked for: the next foreign backup asks again.
    if (backup.fromOtherOrganization() && !std::exchange(m_crossOrgRestoreAllowed, false))
        throw AccountingException(kForeignBackupRefused);
    auto restoring = m_api->restore(backup.text());
    co_await restoring;
}

QCoro::Task<qint64> Books::eraseAll(QString confirmName) const
{
    auto erasing = m_api->erase(std::move(confirmName));
    const tk::Json reply = co_await erasing;
    if (reply.is_object() && reply.contains("projects") && reply["projects"].is_number_integer())
        co_return reply["projects"].get<qint64>();
    co_return 0;
}

QCoro::Task<bool> Books::allowsCrossOrgRestore()
{
    auto asking = m_api->call(QStringLiteral("transfer.allowsCrossOrgRestore"));
    const tk::Json reply = co_await asking;
    m_crossOrgRestoreAllowed = reply.is_boolean() && reply.get<bool>();
    co_return m_crossOrgRestoreAllowed;
}

} // namespace oz::accounting
