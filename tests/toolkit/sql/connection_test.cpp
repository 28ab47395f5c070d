/*
 * Exercises Connection, which runs SQL on a worker thread and returns results through coroutines,
 * against a database file in a temporary folder. A test starts work as a QCoro::Task and waits for
 * it with waitForTask(), which gives the result or throws the task's error. The first operation
 * opens the file and runs the open handler before the waiting work, so observers and handlers are
 * set before it. The tests follow a connection from there through use, failure, closing and
 * destruction. Those that check what was stored open the same path with a second Connection.
 */
#include "toolkit/sql/connection.h"

#include "toolkit/channels/platform_exception.h"
#include "toolkit/sql/sql_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace tk::sql {
namespace {

struct Note {
    QString id;
    qint64 pages;
    friend bool operator==(const Note &, const Note &) = default;
};

// Looks the columns up by name for the row it is given. A cell that does not hold the requested
// type makes the select throw, which ReaderTurnsRowsIntoRecordsOrFailsTheWholeSelect relies on.
Note readNote(const Row &row)
{
    return {row.get<QString>(QStringLiteral("id")), row.get<qint64>(QStringLiteral("pages"))};
}

QCoro::Task<QString> failingPath()
{
    // The co_return below is never reached, but it makes this function a coroutine. The exception
    // is therefore kept in the task and appears when the path is awaited, not when the function is
    // called.
    throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("No documents folder"));
    co_return QString();
}

// `handedOver`, when given, is set as the path is handed over.
QCoro::Task<QString> slowPath(QString path, bool *handedOver = nullptr)
{
    // The 20 ms leave time to destroy the connection before its path arrives. The path is taken by
    // value, so it lives in the coroutine and does not depend on the caller.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(20));
    co_await timer;
    if (handedOver)
        *handedOver = true;
    co_return path;
}

// Records the threads statements ran on; called on the worker.
class ThreadLog
{
public:
    void record(const QString &sql)
    {
        // The worker writes while the test's thread may read, so both methods take the lock.
        QMutexLocker lock(&m_mutex);
        m_entries.push_back({sql, QThread::currentThread()});
    }
    [[nodiscard]] std::vector<std::pair<QString, QThread *>> entries()
    {
        QMutexLocker lock(&m_mutex);
        // Returns a copy, so the caller can go through the entries after the lock is released.
        return m_entries;
    }

private:
    QMutex m_mutex;
    std::vector<std::pair<QString, QThread *>> m_entries;
};

QCoro::Task<QThread *> threadAfterSelect(Connection &connection)
{
    QCoro::Task<std::vector<Row>> selected = connection.select({"SELECT 1"});
    (void)co_await selected;
    // Read after the await, so this is the thread the coroutine was resumed on, not necessarily
    // the one it began on.
    co_return QThread::currentThread();
}

class ConnectionTest : public testing::Test
{
protected:
    [[nodiscard]] QString file() const { return m_folder.filePath(QStringLiteral("notes.db")); }

    std::unique_ptr<Connection> makeConnection() const
    {
        return std::make_unique<Connection>(Connection::fixedPath(file()));
    }

    static void createNotes(Connection &connection)
    {
        // SQLite's INTEGER column keeps text that it cannot convert, so 'many' can be stored in
        // pages in spite of the declared type. The tests of failing readers depend on this.
        oz::test::waitForTask(oz::test::execute(connection, {"CREATE TABLE notes (id TEXT PRIMARY KEY, pages INTEGER NOT NULL)"}));
    }

    // Each test has a new folder. It is a member, so it is removed only after the connections,
    // which are locals of the test.
    QTemporaryDir m_folder;
};

TEST_F(ConnectionTest, OpensTheFileAtTheFirstOperationOnly)
{
    auto connection = makeConnection();
    EXPECT_EQ(connection->state(), Connection::State::NotOpened);
    // Gives an opening that was merely queued the chance to run, so that the missing file shows
    // that nothing was started.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(file()));

    // A new SQLite database has user version 0. This is the first operation, so it also creates
    // the file.
    EXPECT_EQ(oz::test::waitForTask(oz::test::userVersion(*connection)), 0);
    EXPECT_EQ(connection->state(), Connection::State::Open);
    EXPECT_TRUE(QFileInfo::exists(file()));
}

TEST_F(ConnectionTest, BoundArgumentsArriveUnchanged)
{
    auto connection = makeConnection();
    oz::test::waitForTask(oz::test::execute(*connection, {"CREATE TABLE cells (t TEXT, i INTEGER, r REAL, b BLOB, n TEXT)"}));
    // Values that suffer if they are pasted into the SQL or converted: a quote followed by a
    // second statement; -(2^53 + 1), which a double would round to -9007199254740992; and bytes
    // with a zero in front, for which the length 3 is given because a zero would end a C string.
    const std::vector<Value> stored{QStringLiteral("it's'); DROP TABLE cells; --"), qint64(-9007199254740993), 0.1,
                                    QByteArray("\0\x01\xff", 3), nullptr};
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO cells VALUES (?, ?, ?, ?, ?)", stored}));

    const auto rows = oz::test::waitForTask(connection->select({"SELECT * FROM cells"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values(), stored);
    EXPECT_EQ(rows[0].columns(), QStringList({"t", "i", "r", "b", "n"}));
}

TEST_F(ConnectionTest, RejectsMisusedStatements)
{
    struct Case {
        const char *name;
        Statement statement;
    };
    // The argument count must match the placeholders exactly, and one call takes one statement.
    // The rows that insert use values that would show up in the final select if they had been
    // written.
    const std::vector<Case> cases{
        {"too_few_arguments", {"INSERT INTO notes VALUES (?, ?)", {QStringLiteral("a")}}},
        {"too_many_arguments", {"INSERT INTO notes VALUES (?, 1)", {QStringLiteral("a"), qint64(2)}}},
        {"two_statements", {"INSERT INTO notes VALUES ('a', 1); DELETE FROM notes"}},
        {"empty", {""}},
        {"syntax_error", {"SELEC 1"}},
        {"unknown_table", {"SELECT * FROM nothing"}},
    };
    auto connection = makeConnection();
    createNotes(*connection);
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(oz::test::waitForTask(oz::test::execute(*connection, row.statement)), SqlError);
    }
    // None of them wrote, and the connection still serves.
    EXPECT_TRUE(oz::test::waitForTask(connection->select({"SELECT * FROM notes"})).empty());
}

TEST_F(ConnectionTest, ReaderTurnsRowsIntoRecordsOrFailsTheWholeSelect)
{
    auto connection = makeConnection();
    createNotes(*connection);
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO notes VALUES (?, ?), (?, ?)",
                                        {QStringLiteral("a"), qint64(3), QStringLiteral("b"), qint64(5)}}));

    const auto notes = oz::test::waitForTask(connection->select({"SELECT * FROM notes ORDER BY id"}, &readNote));
    EXPECT_EQ(notes, (std::vector<Note>{{"a", 3}, {"b", 5}}));

    // The unfit row sorts last, after two good ones. The select must still throw and not return
    // the two records it had already read.
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO notes VALUES ('c', 'many')"}));
    EXPECT_THROW(oz::test::waitForTask(connection->select({"SELECT * FROM notes ORDER BY id"}, &readNote)), SqlError);
}

// Finds its columns once, on the first row, and then reads by index.
class NoteReader
{
public:
    explicit NoteReader(const Cursor &cursor)
        : m_id(cursor.indexOf(QStringLiteral("id"))), m_pages(cursor.indexOf(QStringLiteral("pages")))
    {
    }
    Note operator()(const Cursor &cursor) const { return {cursor.get<QString>(m_id), cursor.get<qint64>(m_pages)}; }

private:
    // Positions in the result of one statement. They hold for that statement only, since another
    // may order its columns differently.
    int m_id;
    int m_pages;
};

TEST_F(ConnectionTest, CursorReaderReadsByIndexOrFailsTheWholeRead)
{
    auto connection = makeConnection();
    createNotes(*connection);
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO notes VALUES (?, ?), (?, ?)",
                                               {QStringLiteral("a"), qint64(3), QStringLiteral("b"), qint64(5)}}));
    const Statement byId{"SELECT * FROM notes WHERE id >= ? ORDER BY id", {QStringLiteral("a")}};
    // The same SQL text runs again below with another argument: 'a' finds both rows, and 'b' must
    // then find just one, without a trace of the earlier binding.
    EXPECT_EQ(oz::test::waitForTask(connection->read<NoteReader>(byId)), (std::vector<Note>{{"a", 3}, {"b", 5}}));
    // The kept statement binds afresh.
    EXPECT_EQ(oz::test::waitForTask(connection->read<NoteReader>({byId.sql, {QStringLiteral("b")}})),
              (std::vector<Note>{{"b", 5}}));

    struct Case {
        const char *name;
        Statement statement;
    };
    // Reading is strict about types: text or NULL is not turned into an integer, nor an integer
    // into text. In the first row the column is missing altogether.
    const std::vector<Case> failing{
        {"missing_column", {"SELECT id FROM notes"}},
        {"text_for_integer", {"SELECT id, 'many' AS pages FROM notes"}},
        {"null_for_integer", {"SELECT id, NULL AS pages FROM notes"}},
        {"integer_for_text", {"SELECT 1 AS id, pages FROM notes"}},
    };
    for (const Case &row : failing) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(oz::test::waitForTask(connection->read<NoteReader>(row.statement)), SqlError);
    }
    // A read that failed half way left its statement ready, and holds no lock on the file.
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO notes VALUES ('c', 'many')"}));
    // Rows a and b are read before c fails. The delete that follows succeeds only if this
    // half-finished read has let go of the table.
    EXPECT_THROW(oz::test::waitForTask(connection->read<NoteReader>(byId)), SqlError);
    oz::test::waitForTask(oz::test::execute(*connection, {"DELETE FROM notes WHERE id = 'c'"}));
    EXPECT_EQ(oz::test::waitForTask(connection->read<NoteReader>(byId)).size(), 2u);
}

TEST_F(ConnectionTest, UserVersionIsStoredInTheFile)
{
    auto connection = makeConnection();
    oz::test::waitForTask(oz::test::setUserVersion(*connection, 7));
    // Waits for the close, so the version read below comes from the file and not from a connection
    // that is still open.
    oz::test::waitForTask(connection->close());

    auto reopened = makeConnection();
    EXPECT_EQ(oz::test::waitForTask(oz::test::userVersion(*reopened)), 7);
}

TEST_F(ConnectionTest, StatementsRunOnTheWorkerAndResultsArriveOnTheGuiThread)
{
    // Declared before the connection, so it still exists for a statement that the worker reports
    // during destruction.
    ThreadLog log;
    auto connection = makeConnection();
    connection->setStatementObserver([&log](const QString &sql) { log.record(sql); });
    connection->setOpenHandler([](Session &session) { session.execute({"CREATE TABLE t (x)"}); });

    QThread *resumedOn = oz::test::waitForTask(threadAfterSelect(*connection));
    oz::test::waitForTask(oz::test::execute(*connection, {"INSERT INTO t VALUES (?)", {qint64(1)}}));

    EXPECT_EQ(resumedOn, QCoreApplication::instance()->thread());
    const auto entries = log.entries();
    // Three statements: the handler's CREATE TABLE, which the observer sees too, then SELECT 1,
    // then the INSERT.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "CREATE TABLE t (x)");
    EXPECT_EQ(entries[2].first, "INSERT INTO t VALUES (?)");
    for (const auto &[sql, thread] : entries) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_NE(thread, QCoreApplication::instance()->thread());
    }
}

TEST_F(ConnectionTest, OpenHandlerRunsOnceBeforeTheOperationsThatWaitedForIt)
{
    int openings = 0;
    auto connection = makeConnection();
    connection->setOpenHandler([&openings](Session &session) {
        ++openings;
        session.execute({"CREATE TABLE IF NOT EXISTS t (x)"});
    });
    // Both operations are started before either is awaited, so both wait for the same opening. The
    // table exists only if the handler ran first, and the empty result shows that the select ran
    // ahead of the insert.
    auto first = connection->select({"SELECT * FROM t"});
    auto second = oz::test::execute(*connection, {"INSERT INTO t VALUES (1)"});
    EXPECT_TRUE(oz::test::waitForTask(std::move(first)).empty());
    oz::test::waitForTask(std::move(second));
    EXPECT_EQ(oz::test::waitForTask(connection->select({"SELECT * FROM t"})).size(), 1u);
    EXPECT_EQ(openings, 1);
}

TEST_F(ConnectionTest, FailedOpeningFailsEveryOperationWithItsError)
{
    struct Case {
        const char *name;
        Connection::PathSource path;
        Connection::OpenHandler handler;
    };
    // Opening can fail at three points: while asking for the path, while opening the file, since
    // SQLite does not create missing folders, and in the open handler.
    const std::vector<Case> cases{
        {"no_documents_folder", &failingPath, {}},
        {"folder_missing", Connection::fixedPath(m_folder.filePath(QStringLiteral("gone/notes.db"))), {}},
        {"handler_throws", Connection::fixedPath(file()),
         [](Session &) { throw SqlError(1, QStringLiteral("unknown schema version")); }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        Connection connection(row.path);
        connection.setOpenHandler(row.handler);
        auto waiting = oz::test::userVersion(connection);
        // Accepts any exception type, since the sources differ: failingPath() throws a
        // PlatformException and the handler an SqlError.
        EXPECT_ANY_THROW(oz::test::waitForTask(std::move(waiting)));
        EXPECT_EQ(connection.state(), Connection::State::Failed);
        // An operation started after the failure must fail as well, not wait for an opening that
        // will not come.
        EXPECT_ANY_THROW(oz::test::waitForTask(oz::test::userVersion(connection)));
    }
}

TEST_F(ConnectionTest, ClosedConnectionRunsNothing)
{
    auto connection = makeConnection();
    createNotes(*connection);
    oz::test::waitForTask(connection->close());
    EXPECT_EQ(connection->state(), Connection::State::Closed);
    EXPECT_THROW(oz::test::waitForTask(connection->select({"SELECT * FROM notes"})), SqlError);
    // A second close must finish without an error; waitForTask() would throw it otherwise.
    oz::test::waitForTask(connection->close());
}

TEST_F(ConnectionTest, NeverOpenedConnectionClosesWithoutCreatingTheFile)
{
    auto connection = makeConnection();
    // Closing does not count as a first operation, so it opens nothing.
    oz::test::waitForTask(connection->close());
    EXPECT_EQ(connection->state(), Connection::State::Closed);
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(ConnectionTest, WorkHandedOverBeforeDestructionStillAnswers)
{
    auto connection = makeConnection();
    createNotes(*connection);
    // Started but not awaited, so the connection is destroyed while the test still holds the task.
    auto insert = oz::test::execute(*connection, {"INSERT INTO notes VALUES ('a', 1)"});
    bool handedOver = false;
    auto stillAsking = std::make_unique<Connection>([path = file(), &handedOver] { return slowPath(path, &handedOver); });
    auto neverOpened = stillAsking->select({"SELECT 1"});
    connection.reset();
    stillAsking.reset();

    oz::test::waitForTask(std::move(insert));
    // This select was waiting for a path when its connection went. It must end with an error, or
    // whoever awaits it would wait forever.
    EXPECT_THROW(oz::test::waitForTask(std::move(neverOpened)), SqlError);
    // The path arrives after the connection is gone and opens nothing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return handedOver; }, 5000));
    // Lets whatever follows the path's arrival run before the file is opened again.
    ASSERT_TRUE(oz::test::runUntilIdle());
    auto reopened = makeConnection();
    // The row proves that the insert was carried out and not merely answered.
    EXPECT_EQ(oz::test::waitForTask(reopened->select({"SELECT * FROM notes"}, &readNote)), (std::vector<Note>{{"a", 1}}));
}

TEST_F(ConnectionTest, ReportsTheTablesThatWorkChanged)
{
    auto connection = makeConnection();
    createNotes(*connection);
    oz::test::waitForTask(oz::test::execute(*connection, {"CREATE TABLE other (x)"}));
    // Attached after both tables exist, so the count below covers only what the test does from
    // here on.
    QSignalSpy changes(connection.get(), &Connection::tablesChanged);

    // A select changes nothing, so it must not add a signal.
    oz::test::waitForTask(connection->select({"SELECT * FROM notes"}));
    // Both inserts belong to one piece of work and are reported together, in one signal.
    oz::test::waitForTask(connection->run([](Session &session) {
        session.execute({"INSERT INTO other VALUES (1)"});
        session.execute({"INSERT INTO notes VALUES ('a', 1)"});
    }));

    ASSERT_EQ(changes.size(), 1);
    // The names do not follow the order of writing: other was written first but is listed second.
    EXPECT_EQ(changes[0][0].toStringList(), QStringList({"notes", "other"}));
}

} // namespace
} // namespace tk::sql
