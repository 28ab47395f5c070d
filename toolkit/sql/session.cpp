/*
 * Runs SQL on one SQLite connection and turns its result codes into SqlError. A statement's text
 * is looked up among the kept prepared statements or compiled, its arguments are bound, and
 * stepAll then steps it and shows a Cursor to a visitor for each row. Reads that return rows copy
 * the cells out during that visit; step hands the cursor on directly. Meanwhile an update hook
 * collects the names of changed tables until takeChangedTables fetches them. Binding must be
 * followed by stepping, since the end of stepping is what resets the statement for its next use.
 */
#include "toolkit/sql/session.h"

#include "toolkit/sql/sql_error.h"

#include <sqlite3.h>

#include <memory>

namespace tk::sql {

namespace {

[[noreturn]] void fail(sqlite3 *db, int code)
{
    // The connection's message describes its latest failed call, so this has to run before another
    // call on it replaces the text.
    throw SqlError(code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

int onTrace(unsigned type, void *context, void *, void *sql)
{
    // For this event SQLite passes the statement's text with its placeholders, so bound values do
    // not reach the observer.
    if (type == SQLITE_TRACE_STMT)
        (*static_cast<Session::StatementObserver *>(context))(QString::fromUtf8(static_cast<const char *>(sql)));
    return 0;
}

void onUpdate(void *context, int, const char *, const char *table, sqlite3_int64)
{
    // Called per changed row; the set keeps a table's name once. A later rollback does not take
    // the name out again.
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
                // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed
                // because utf8 is destroyed when this branch returns.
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

// Puts a kept statement back to its start when the stepping ends, however it ends, so that it
// holds no read lock between uses and binds afresh.
class ResetOnExit
{
public:
    explicit ResetOnExit(sqlite3_stmt *statement) : m_statement(statement) {}
    ~ResetOnExit()
    {
        // The result is ignored: after a failed step, reset only repeats that step's error, and a
        // destructor must not throw.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    ResetOnExit(const ResetOnExit &) = delete;
    ResetOnExit &operator=(const ResetOnExit &) = delete;

private:
    sqlite3_stmt *m_statement;
};

// A session keeps no more prepared statements than this; texts made with values in them
// would otherwise pile up.
constexpr std::size_t kKeptStatements = 64;

} // namespace

Session::Session(const QString &path, StatementObserver observer, Access access) : m_observer(std::move(observer))
{
    const int mode = access == Access::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // NOMUTEX leaves out SQLite's own lock on the connection, so a session must not be used by two
    // threads at the same time.
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &m_db, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // The error is built before the close because its text belongs to the handle. SQLite hands
        // out a handle even when opening fails, and it is closed here since the destructor does
        // not run for a constructor that throws.
        const SqlError error(code, QStringLiteral("Cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(m_db))));
        sqlite3_close(m_db);
        throw error;
    }
    // SQLite keeps the addresses of m_observer and, below, m_changedTables, so the session must
    // stay at one place in memory while it is open.
    if (m_observer)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &onTrace, &m_observer);
    sqlite3_update_hook(m_db, &onUpdate, &m_changedTables);
}

Session::~Session()
{
    // A kept statement would keep the file open.
    m_prepared.clear();
    sqlite3_close(m_db);
}

void Session::StatementDeleter::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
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
    // Leaves an empty set behind, so a call reports only what changed since the one before.
    return std::exchange(m_changedTables, {});
}

void Session::step(const Statement &statement, const std::function<void(const Cursor &)> &visit)
{
    stepAll(prepared(statement.sql.text(), statement.arguments), visit);
}

std::vector<Row> Session::run(const QString &sql, const std::vector<Value> &arguments)
{
    std::vector<Row> rows;
    std::shared_ptr<QStringList> columns;
    stepAll(prepared(sql, arguments), [&](const Cursor &cursor) {
        // The names are copied at the first row and shared by all rows. With no rows this does not
        // happen, and the result is an empty vector.
        if (!columns)
            columns = std::make_shared<QStringList>(cursor.columns());
        std::vector<Value> values;
        values.reserve(static_cast<std::size_t>(columns->size()));
        for (int i = 0; i < columns->size(); ++i)
            values.push_back(cursor.value(i));
        rows.emplace_back(columns, std::move(values));
    });
    return rows;
}

sqlite3_stmt *Session::prepared(const QString &sql, const std::vector<Value> &arguments)
{
    const QByteArray utf8 = sql.toUtf8();
    // The key is the exact text, so two spellings of one query that differ in spaces are prepared
    // separately.
    std::string key(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    auto kept = m_prepared.find(key);
    if (kept == m_prepared.end()) {
        sqlite3_stmt *raw = nullptr;
        const char *tail = nullptr;
        const int code = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()) + 1, &raw, &tail);
        // Takes ownership at once, so that the throws below finalize the statement.
        PreparedStatement statement(raw);
        if (code != SQLITE_OK)
            fail(m_db, code);
        // An empty text or a lone comment prepares to a null statement. "SELECT 1; SELECT 2"
        // leaves a second statement in tail and is refused, while "SELECT 1; " leaves only a space
        // and passes.
        if (!statement || !QByteArray(tail).trimmed().isEmpty())
            throw SqlError(SqlError::kMisuse, QStringLiteral("Not exactly one statement: %1").arg(sql));
        if (m_prepared.size() >= kKeptStatements)
            m_prepared.clear();
        kept = m_prepared.emplace(std::move(key), std::move(statement)).first;
    }
    sqlite3_stmt *statement = kept->second.get();
    // Happens when a visitor runs the text that is being stepped for it: both uses would share one
    // statement, and the inner one would disturb the outer one's position.
    if (sqlite3_stmt_busy(statement))
        throw SqlError(SqlError::kMisuse, QStringLiteral("The statement is still being stepped: %1").arg(sql));
    // SQLite reads an unbound placeholder as NULL, so a missing argument would otherwise change
    // the query's meaning without an error.
    const int placeholders = sqlite3_bind_parameter_count(statement);
    if (placeholders != static_cast<int>(arguments.size()))
        throw SqlError(SqlError::kMisuse, QStringLiteral("The statement takes %1 arguments, %2 given: %3")
                                              .arg(placeholders)
                                              .arg(arguments.size())
                                              .arg(sql));
    // SQLite numbers placeholders from 1 and the vector counts from 0, so arguments[0] goes to
    // placeholder 1.
    for (int i = 0; i < placeholders; ++i)
        bind(m_db, statement, i + 1, arguments[static_cast<std::size_t>(i)]);
    return statement;
}

void Session::stepAll(sqlite3_stmt *statement, const std::function<void(const Cursor &)> &visit)
{
    // Declared before anything that can throw, so an exception from the visitor resets the
    // statement too.
    const ResetOnExit reset(statement);
    const int columnCount = sqlite3_column_count(statement);
    QStringList columns;
    columns.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    // One cursor serves all rows: it reads whatever row the statement stands on, which is why a
    // visitor must not keep it.
    const Cursor cursor(statement, columns);
    int code = SQLITE_OK;
    // A statement without result rows, such as a plain INSERT, goes straight to SQLITE_DONE and
    // the visitor is not called.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        visit(cursor);
    if (code != SQLITE_DONE)
        fail(m_db, code);
}

} // namespace tk::sql
