/*
 * Runs transactions against a database file and counts the rows that remain. Each case hands its
 * work to connection.run, waits for the task to finish, then selects from the table through the
 * same connection. A last committed pair shows that the connection is still usable after a commit,
 * a rollback or an error.
 */
#include "toolkit/sql/transaction.h"

#include "toolkit/sql/connection.h"
#include "toolkit/sql/sql_error.h"

#include <QTemporaryDir>

#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace tk::sql {
namespace {

// Without the commit, the transaction leaves scope still open, and both inserts must be undone.
void insertPair(Session &session, bool commit)
{
    Transaction transaction(session);
    session.execute({"INSERT INTO t VALUES (?)", {qint64(1)}});
    session.execute({"INSERT INTO t VALUES (?)", {qint64(2)}});
    if (commit)
        transaction.commit();
}

// The second insert names a table that does not exist, so execute throws and commit is not
// reached. The first insert had succeeded and must be undone as the exception passes through.
void insertThenFail(Session &session)
{
    Transaction transaction(session);
    session.execute({"INSERT INTO t VALUES (?)", {qint64(1)}});
    session.execute({"INSERT INTO missing VALUES (?)", {qint64(2)}});
    transaction.commit();
}

TEST(Transaction, KeepsCommittedWritesAndUndoesTheRest)
{
    struct Case {
        const char *name;
        std::function<void(Session &)> work;
        bool throws;
        std::size_t rowsKept;
    };
    const std::vector<Case> cases{
        {"committed", [](Session &session) { insertPair(session, true); }, false, 2},
        {"left_without_commit", [](Session &session) { insertPair(session, false); }, false, 0},
        {"failed_statement", &insertThenFail, true, 0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each case keeps row counts apart. It is declared before the connection,
        // so it is removed after the connection is destroyed.
        QTemporaryDir folder;
        Connection connection(Connection::fixedPath(folder.filePath(QStringLiteral("t.db"))));
        oz::test::waitForTask(oz::test::execute(connection, {"CREATE TABLE t (x INTEGER)"}));
        if (row.throws)
            EXPECT_THROW(oz::test::waitForTask(connection.run(row.work)), SqlError);
        else
            oz::test::waitForTask(connection.run(row.work));
        EXPECT_EQ(oz::test::waitForTask(connection.select({"SELECT * FROM t"})).size(), row.rowsKept);
        // No transaction is left open: a new one can begin.
        oz::test::waitForTask(connection.run([](Session &session) { insertPair(session, true); }));
    }
}

} // namespace
} // namespace tk::sql
