#include "toolkit/sql/session.h"

#include "toolkit/sql/sql_error.h"

#include <sqlite3.h>

#include <memory>

namespace tk::sql {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

[[noreturn]] void fail(sqlite3 *db, int code)
{
    throw SqlError(code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

int onTrace(unsigned type, void *context, void *, void *sql)
{
    if (type == SQLITE_TRACE_STMT)
        (*static_cast<Session::StatementObserver *>(context))(QString::fromUtf8(static_cast<const char *>(sql)));
    return 0;
}

void onUpdate(void *context, int, const char *, const char *table, sqlite3_int64)
{
    static_cast<QSet<QString> *>(context)->insert(QString::fromUtf8(table));
}

void bind(sqlite3 *db, sqlite3_stmt *statement, int index, const Value &value)
{
    const int code = std::visit(
        [&](const auto &cell) {
            using Cell = std::decay_t<decltype(cell)>;
            if constexpr (std::is_same_v<Cell, std::nullptr_t>) {
                return sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<Cell, qint64>) {
                return sqlite3_bind_int64(statement, index, cell);
            } else if constexpr (std::is_same_v<Cell, double>) {
                return sqlite3_bind_double(statement, index, cell);
            } else if constexpr (std::is_same_v<Cell, QString>) {
                const QByteArray utf8 = cell.toUtf8();
                return sqlite3_bind_text64(statement, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                           SQLITE_TRANSIENT, SQLITE_UTF8);
            } else {
                return sqlite3_bind_blob64(statement, index, cell.constData(), static_cast<sqlite3_uint64>(cell.size()),
                                           SQLITE_TRANSIENT);
            }
        },
        value);
    if (code != SQLITE_OK)
        fail(db, code);
}

Value readCell(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<qint64>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        return nullptr;
    }
}

} // namespace

Session::Session(const QString &path, StatementObserver observer) : m_observer(std::move(observer))
{
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const SqlError error(code, QStringLiteral("Cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(m_db))));
        sqlite3_close(m_db);
        throw error;
    }
    if (m_observer)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &onTrace, &m_observer);
    sqlite3_update_hook(m_db, &onUpdate, &m_changedTables);
}

Session::~Session()
{
    sqlite3_close(m_db);
}

void Session::execute(const Statement &statement)
{
    (void)run(statement.sql.text(), statement.arguments);
}

std::vector<Row> Session::select(const Statement &statement)
{
    return run(statement.sql.text(), statement.arguments);
}

int Session::userVersion()
{
    return static_cast<int>(run(QStringLiteral("PRAGMA user_version"), {}).front().get<qint64>(QStringLiteral("user_version")));
}

void Session::setUserVersion(int version)
{
    // A pragma takes no bound arguments; the text is made from an integer only.
    (void)run(QStringLiteral("PRAGMA user_version = %1").arg(version), {});
}

QSet<QString> Session::takeChangedTables()
{
    return std::exchange(m_changedTables, {});
}

std::vector<Row> Session::run(const QString &sql, const std::vector<Value> &arguments)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    int code = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()) + 1, &raw, &tail);
    PreparedStatement statement(raw);
    if (code != SQLITE_OK)
        fail(m_db, code);
    if (!statement || !QByteArray(tail).trimmed().isEmpty())
        throw SqlError(SqlError::kMisuse, QStringLiteral("Not exactly one statement: %1").arg(sql));
    const int placeholders = sqlite3_bind_parameter_count(statement.get());
    if (placeholders != static_cast<int>(arguments.size()))
        throw SqlError(SqlError::kMisuse, QStringLiteral("The statement takes %1 arguments, %2 given: %3")
                                              .arg(placeholders)
                                              .arg(arguments.size())
                                              .arg(sql));
    for (int i = 0; i < placeholders; ++i)
        bind(m_db, statement.get(), i + 1, arguments[static_cast<std::size_t>(i)]);

    const int columnCount = sqlite3_column_count(statement.get());
    auto columns = std::make_shared<QStringList>();
    for (int i = 0; i < columnCount; ++i)
        columns->append(QString::fromUtf8(sqlite3_column_name(statement.get(), i)));
    std::vector<Row> rows;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::vector<Value> values;
        values.reserve(static_cast<std::size_t>(columnCount));
        for (int i = 0; i < columnCount; ++i)
            values.push_back(readCell(statement.get(), i));
        rows.emplace_back(columns, std::move(values));
    }
    if (code != SQLITE_DONE)
        fail(m_db, code);
    return rows;
}

} // namespace tk::sql
