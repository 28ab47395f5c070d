#pragma once
// The open SQLite connection as the worker thread sees it. Work handed to
// Connection::run receives it; it is never reachable from the event loop, so no statement
// can run on the UI thread.
#include "toolkit/sql/cursor.h"
#include "toolkit/sql/row.h"
#include "toolkit/sql/statement.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tk::sql {

class Session final
{
public:
    // Called on the worker thread with the text of every statement as it starts, before
    // bound values are applied (so no value appears in it).
    using StatementObserver = std::function<void(const QString &sql)>;

    // readOnly: the file must exist, and no statement can change it (SQLite refuses the write).
    enum class Access { readWrite, readOnly };

    // Opens the file, creating it when it does not exist (readWrite). Throws SqlError.
    Session(const QString &path, StatementObserver observer, Access access = Access::readWrite);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // One statement; throws SqlError on SQLite's error or when the number of arguments
    // differs from the statement's placeholders.
    void execute(const Statement &statement);
    [[nodiscard]] std::vector<Row> select(const Statement &statement);
    // Steps the statement and hands each result row to visit, read in place; nothing is
    // copied but what visit reads. A throw from visit ends the stepping and goes to the caller;
    // visit may run other statements, but not this one again.
    void step(const Statement &statement, const std::function<void(const Cursor &)> &visit);
    // Every row as a record: RowReader is made from the first row's cursor (where it resolves
    // its columns once) and then reads every row in place.
    template <class RowReader>
    [[nodiscard]] auto read(const Statement &statement) -> std::vector<std::invoke_result_t<RowReader &, const Cursor &>>;

    // SQLite's user_version of the file (0 in a new file).
    [[nodiscard]] int userVersion();
    void setUserVersion(int version);

    // The tables that statements changed since the last call.
    [[nodiscard]] QSet<QString> takeChangedTables();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt *statement) const;
    };
    using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    [[nodiscard]] std::vector<Row> run(const QString &sql, const std::vector<Value> &arguments);
    // The statement prepared once per text and kept, with the arguments bound.
    [[nodiscard]] sqlite3_stmt *prepared(const QString &sql, const std::vector<Value> &arguments);
    void stepAll(sqlite3_stmt *statement, const std::function<void(const Cursor &)> &visit);

    sqlite3 *m_db = nullptr;
    std::unordered_map<std::string, PreparedStatement> m_prepared;
    StatementObserver m_observer;
    QSet<QString> m_changedTables;
};

template <class RowReader>
auto Session::read(const Statement &statement) -> std::vector<std::invoke_result_t<RowReader &, const Cursor &>>
{
    std::vector<std::invoke_result_t<RowReader &, const Cursor &>> records;
    std::optional<RowReader> reader;
    step(statement, [&](const Cursor &cursor) {
        if (!reader)
            reader.emplace(cursor);
        records.push_back((*reader)(cursor));
    });
    return records;
}

} // namespace tk::sql
