/*
 * Exercises AppDatabase against a real SQLite file in the documents folder of a FakeHost. A test
 * may first lay down a file with prepareFile(), then builds the database on openConnection(); the
 * file is opened, and its schema created if it is new, by the first statement. Raw SQL sent
 * through query() and execute() on the same connection then sets up rows or checks what the
 * database's own reads return. Because opening is that late, observers, channel handlers and file
 * removals must come before the first statement.
 */
#include "core/app_database/app_database.h"

#include "core/app_database/open_connection.h"
#include "tests/support/fake_host.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/sql/sql_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <array>

namespace oz {
namespace {

using tk::sql::Row;
using tk::sql::Value;
using oz::test::waitForTask;

// The statements a connection ran and the threads they ran on; written on the worker.
class StatementLog
{
public:
    // The observer captures this, so the log has to outlive the connection; the tests declare it
    // before the database, which is therefore destroyed first. Attach it before the first
    // statement, or the statements run on opening are missed.
    void attachTo(tk::sql::Connection &connection)
    {
        connection.setStatementObserver([this](const QString &sql) {
            QMutexLocker lock(&m_mutex);
            m_statements.append(sql);
            m_threads.push_back(QThread::currentThread());
        });
    }
    [[nodiscard]] QStringList statements()
    {
        // The worker may be appending while the test thread reads, so the copy is made under the
        // lock and the caller gets a list that no longer changes.
        QMutexLocker lock(&m_mutex);
        return m_statements;
    }
    [[nodiscard]] std::vector<QThread *> threads()
    {
        QMutexLocker lock(&m_mutex);
        return m_threads;
    }

private:
    QMutex m_mutex;
    QStringList m_statements;
    std::vector<QThread *> m_threads;
};

// Reduces rows to bare values so that a result can be compared with a nested literal. Values stand
// in the order of the SELECT's columns.
std::vector<std::vector<Value>> valuesOf(const std::vector<Row> &rows)
{
    std::vector<std::vector<Value>> values;
    for (const Row &row : rows)
        values.push_back(row.values());
    return values;
}

class AppDatabaseTest : public testing::Test
{
protected:
    [[nodiscard]] QString file() const { return QDir(m_host.documentsPath()).filePath(kAppDatabaseFileName); }

    // A file prepared beforehand, as an earlier version of the program might have left it.
    void prepareFile(int userVersion) const
    {
        // Uses a plain connection on a fixed path, so AppDatabase's own schema code plays no part.
        // The table keep with its 42 lets a test see that old content survived. The connection is
        // local and is gone before the test opens the file again.
        tk::sql::Connection connection(tk::sql::Connection::fixedPath(file()));
        waitForTask(oz::test::execute(connection, {"CREATE TABLE keep (x INTEGER)"}));
        waitForTask(oz::test::execute(connection, {"INSERT INTO keep VALUES (?)", {qint64(42)}}));
        waitForTask(oz::test::setUserVersion(connection, userVersion));
    }

    static std::vector<std::vector<Value>> query(const AppDatabase &database, tk::sql::Statement statement)
    {
        return valuesOf(waitForTask(database.connection().select(std::move(statement))));
    }

    static QStringList tableNames(const AppDatabase &database)
    {
        QStringList names;
        // In sqlite_master the rowid follows the order of creation for a new file, so the expected
        // lists also fix the order in which the tables are made.
        for (const auto &row : query(database, {"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"}))
            names.append(std::get<QString>(row[0]));
        return names;
    }

    // GoogleTest builds a new fixture for each test, so the host is made anew each time.
    test::FakeHost m_host;
};

TEST_F(AppDatabaseTest, NewFileGetsTheThreeTablesAndVersionOne)
{
    AppDatabase database(openConnection());
    // This read is what opens the file. A new SQLite file has user_version 0, which leads to the
    // tables being created and the version being set to 1 before the select runs.
    EXPECT_TRUE(waitForTask(database.selectInvoices()).empty());

    EXPECT_TRUE(QFileInfo::exists(file()));
    EXPECT_EQ(waitForTask(oz::test::userVersion(database.connection())), 1);
    EXPECT_EQ(tableNames(database), QStringList({"invoices", "invoice_line_items", "payments"}));
}

TEST_F(AppDatabaseTest, NewFileHasTheDeclaredColumns)
{
    const Value null = nullptr;
    // SQLite reports a default as the source text of its expression and not as a value. That is
    // why this is a string, and why the numeric defaults below are "0.0" or "5.0" and not numbers.
    const Value now = QStringLiteral("CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)");
    const auto column = [](const char *name, const char *type, qint64 notNull, Value fallback, qint64 key) {
        return std::vector<Value>{QString::fromLatin1(name), QString::fromLatin1(type), notNull, std::move(fallback), key};
    };
    struct Case {
        const char *table;
        std::vector<std::vector<Value>> columns;
    };
    const std::vector<Case> cases{
        {"invoices",
         {column("id", "TEXT", 1, null, 1), column("invoice_number", "TEXT", 1, null, 0),
          column("client_id", "TEXT", 1, null, 0), column("client_name", "TEXT", 1, null, 0),
          column("client_email", "TEXT", 0, null, 0), column("client_address", "TEXT", 0, null, 0),
          column("client_trn", "TEXT", 0, null, 0), column("status", "TEXT", 1, null, 0),
          column("issue_date", "INTEGER", 1, null, 0), column("due_date", "INTEGER", 1, null, 0),
          column("subtotal", "REAL", 1, QStringLiteral("0.0"), 0), column("tax_rate", "REAL", 1, QStringLiteral("5.0"), 0),
          column("tax_amount", "REAL", 1, QStringLiteral("0.0"), 0),
          column("discount_amount", "REAL", 1, QStringLiteral("0.0"), 0),
          column("total_amount", "REAL", 1, QStringLiteral("0.0"), 0),
          column("amount_paid", "REAL", 1, QStringLiteral("0.0"), 0),
          column("amount_due", "REAL", 1, QStringLiteral("0.0"), 0), column("notes", "TEXT", 0, null, 0),
          column("terms", "TEXT", 0, null, 0), column("organization_id", "TEXT", 1, null, 0),
          column("created_by_id", "TEXT", 1, null, 0), column("created_at", "INTEGER", 1, now, 0),
          column("updated_at", "INTEGER", 1, now, 0)}},
        {"invoice_line_items",
         {column("id", "TEXT", 1, null, 1), column("invoice_id", "TEXT", 1, null, 0),
          column("description", "TEXT", 1, null, 0), column("unit", "TEXT", 0, null, 0),
          column("quantity", "REAL", 1, QStringLiteral("1.0"), 0), column("unit_price", "REAL", 1, QStringLiteral("0.0"), 0),
          column("total", "REAL", 1, QStringLiteral("0.0"), 0), column("sort_order", "INTEGER", 1, QStringLiteral("0"), 0)}},
        {"payments",
         {column("id", "TEXT", 1, null, 1), column("invoice_id", "TEXT", 1, null, 0),
          column("receipt_number", "TEXT", 1, null, 0), column("amount", "REAL", 1, null, 0),
          column("method", "TEXT", 1, null, 0), column("reference", "TEXT", 0, null, 0),
          column("notes", "TEXT", 0, null, 0), column("paid_at", "INTEGER", 1, null, 0),
          column("created_at", "INTEGER", 1, now, 0)}},
    };
    AppDatabase database(openConnection());
    for (const Case &row : cases) {
        SCOPED_TRACE(row.table);
        EXPECT_EQ(query(database, {"SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)",
                                   {QString::fromLatin1(row.table)}}),
                  row.columns);
    }
    const std::vector<std::vector<Value>> cascade{
        {QStringLiteral("invoices"), QStringLiteral("invoice_id"), QStringLiteral("id"), QStringLiteral("CASCADE")}};
    for (const char *table : {"invoice_line_items", "payments"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(database, {"SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list(?)",
                                   {QString::fromLatin1(table)}}),
                  cascade);
    }
    // Declared, not enforced: the connection does not switch foreign keys on.
    EXPECT_EQ(query(database, {"PRAGMA foreign_keys"}), (std::vector<std::vector<Value>>{{qint64(0)}}));
}

TEST_F(AppDatabaseTest, VersionOneFileRunsNoSchemaStatement)
{
    prepareFile(1);
    StatementLog log;
    AppDatabase database(openConnection());
    log.attachTo(database.connection());

    EXPECT_EQ(waitForTask(oz::test::userVersion(database.connection())), 1);
    // One version read belongs to opening the file and the other to the test's own userVersion()
    // call, with no CREATE between them. This has to be checked before tableNames(), which would
    // add a statement to the log.
    EXPECT_EQ(log.statements(), QStringList({"PRAGMA user_version", "PRAGMA user_version"}));
    EXPECT_EQ(tableNames(database), QStringList({"keep"}));
}

TEST_F(AppDatabaseTest, OtherVersionsAreOpenedUnchangedAndThenReportOne)
{
    for (const int version : {2, 9, -3}) {
        SCOPED_TRACE(version);
        // The previous round left a file with the table keep, and creating that table a second
        // time would fail.
        QFile::remove(file());
        prepareFile(version);
        AppDatabase database(openConnection());

        // The version is set to 1 although no table was created or changed. The file keeps its own
        // content, so 42 is still there, and selectInvoices() throws because there is no invoices
        // table.
        EXPECT_EQ(waitForTask(oz::test::userVersion(database.connection())), 1);
        EXPECT_EQ(tableNames(database), QStringList({"keep"}));
        EXPECT_EQ(query(database, {"SELECT x FROM keep"}), (std::vector<std::vector<Value>>{{qint64(42)}}));
        EXPECT_THROW(waitForTask(database.selectInvoices()), tk::sql::SqlError);
    }
}

TEST_F(AppDatabaseTest, MinimalRowsGetTheColumnDefaults)
{
    AppDatabase database(openConnection());
    // Taken in whole seconds, like the column default, so the stored time must lie between before
    // and after with both ends included.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    waitForTask(oz::test::execute(database.connection(), 
        {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, "
         "organization_id, created_by_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {QStringLiteral("i1"), QStringLiteral("INV-1"), QStringLiteral("c1"), QStringLiteral("Acme"),
          QStringLiteral("draft"), qint64(86400), qint64(172800), QStringLiteral("o1"), QStringLiteral("u1")}}));
    waitForTask(oz::test::execute(database.connection(), 
        {"INSERT INTO invoice_line_items (id, invoice_id, description) VALUES (?, ?, ?)",
         {QStringLiteral("l1"), QStringLiteral("i1"), QStringLiteral("Banner")}}));
    waitForTask(oz::test::execute(database.connection(), 
        {"INSERT INTO payments (id, invoice_id, receipt_number, amount, method, paid_at) VALUES (?, ?, ?, ?, ?, ?)",
         {QStringLiteral("p1"), QStringLiteral("i1"), QStringLiteral("R-1"), 10.0, QStringLiteral("cash"),
          qint64(86400)}}));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const auto invoices = waitForTask(database.selectInvoices());
    ASSERT_EQ(invoices.size(), 1u);
    const Invoice &read = invoices[0];
    const qint64 createdAt = read.createdAt.toSecsSinceEpoch();
    EXPECT_GE(createdAt, before);
    EXPECT_LE(createdAt, after);
    // The moment read back is used for both createdAt and updatedAt: SQLite keeps
    // CURRENT_TIMESTAMP constant within one statement, so both defaults agree. The stored 86400 is
    // read as seconds since the epoch. taxRate is the one amount whose default is not zero.
    const Invoice expected{.id = "i1", .invoiceNumber = "INV-1", .clientId = "c1", .clientName = "Acme",
                           .clientEmail = std::nullopt, .clientAddress = std::nullopt, .clientTrn = std::nullopt,
                           .status = InvoiceStatus::draft, .issueDate = QDateTime::fromSecsSinceEpoch(86400),
                           .dueDate = QDateTime::fromSecsSinceEpoch(172800), .subtotal = 0.0, .taxRate = 5.0,
                           .taxAmount = 0.0, .discountAmount = 0.0, .totalAmount = 0.0, .amountPaid = 0.0,
                           .amountDue = 0.0, .notes = std::nullopt, .terms = std::nullopt, .organizationId = "o1",
                           .createdById = "u1", .createdAt = QDateTime::fromSecsSinceEpoch(createdAt),
                           .updatedAt = QDateTime::fromSecsSinceEpoch(createdAt)};
    EXPECT_EQ(read, expected) << read.toString().toStdString();

    EXPECT_EQ(query(database, {"SELECT unit, quantity, unit_price, total, sort_order FROM invoice_line_items"}),
              (std::vector<std::vector<Value>>{{nullptr, 1.0, 0.0, 0.0, qint64(0)}}));
    const auto payments = query(database, {"SELECT created_at, reference, notes FROM payments"});
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_GE(std::get<qint64>(payments[0][0]), before);
    EXPECT_LE(std::get<qint64>(payments[0][0]), after);
    EXPECT_EQ(payments[0][1], Value(nullptr));
}

TEST_F(AppDatabaseTest, StoredRowsThatBreakTheRecordFailTheWholeRead)
{
    struct Case {
        const char *name;
        Value status;
        Value amountDue;
        bool readable;
    };
    // Status text must equal an enumerator's name exactly, so "Paid" and "partially_paid" fail
    // where "partiallyPaid" is read. For the amount, the REAL column turns the integer 2 into 2.0,
    // but "lots" cannot be converted and stays text, which the reader refuses.
    const std::vector<Case> cases{
        {"exact_name", QStringLiteral("partiallyPaid"), 1.5, true},
        {"capital_letter", QStringLiteral("Paid"), 1.5, false},
        {"underscore", QStringLiteral("partially_paid"), 1.5, false},
        {"empty_status", QStringLiteral(""), 1.5, false},
        {"integer_amount", QStringLiteral("paid"), qint64(2), true},
        {"text_amount", QStringLiteral("paid"), QStringLiteral("lots"), false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(file());
        AppDatabase database(openConnection());
        for (const char *id : {"a", "b"}) {
            // Row a always has the valid status "sent" and only row b takes the status of the
            // case. A throw in the status cases therefore shows that one bad row costs the whole
            // list and is not skipped.
            const Value status = QString::fromLatin1(id) == "a" ? Value(QStringLiteral("sent")) : row.status;
            waitForTask(oz::test::execute(database.connection(), 
                {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, "
                 "organization_id, created_by_id, amount_due) VALUES (?, 'N', 'c', 'C', ?, 0, 0, 'o', 'u', ?)",
                 {QString::fromLatin1(id), status, row.amountDue}}));
        }
        if (row.readable)
            EXPECT_EQ(waitForTask(database.selectInvoices()).size(), 2u);
        else
            EXPECT_THROW(waitForTask(database.selectInvoices()), tk::sql::SqlError);
    }
}

TEST_F(AppDatabaseTest, ReadsInTheOrderAsked)
{
    AppDatabase database(openConnection());
    // Insertion order differs from time order on purpose. Sorted by created_at descending, the
    // times 300, 200, 100 give new, mid, old; without an ordering term the rows come back as they
    // were inserted: old, new, mid.
    for (const auto &[id, createdAt] : {std::pair("old", 100), std::pair("new", 300), std::pair("mid", 200)}) {
        waitForTask(oz::test::execute(database.connection(), 
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, "
             "organization_id, created_by_id, created_at) VALUES (?, 'N', 'c', 'C', 'paid', 0, 0, 'o', 'u', ?)",
             {QString::fromLatin1(id), qint64(createdAt)}}));
    }
    const auto ids = [](const std::vector<Invoice> &invoices) {
        QStringList list;
        for (const Invoice &invoice : invoices)
            list.append(invoice.id);
        return list;
    };
    const tk::sql::OrderingTerm newestFirst{QStringLiteral("created_at"), tk::sql::OrderingTerm::Mode::Descending};
    EXPECT_EQ(ids(waitForTask(database.selectInvoices(newestFirst))), QStringList({"new", "mid", "old"}));
    EXPECT_EQ(ids(waitForTask(database.selectInvoices())), QStringList({"old", "new", "mid"}));
}

TEST_F(AppDatabaseTest, ListReadGivesWhatTheRowReaderGives)
{
    // Moments that repeat within a row and across rows, the epoch itself among them, and
    // more distinct ones than the reader keeps converted.
    AppDatabase database(openConnection());
    // Each entry holds issue date, due date, creation and update in seconds. Together they contain
    // eleven distinct moments, and 0 and 7 return in later rows after others have come between.
    const std::vector<std::array<qint64, 4>> moments{
        {0, 0, 0, 0}, {0, 86'400, 0, 1}, {1'700'000'000, 1'700'000'000, 5, 1'700'000'000}, {7, 8, 9, 10}, {11, 7, 12, 0}};
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const auto &[issued, due, created, updated] = moments[i];
        // Odd rows get an email and even rows a null, and amount_due is the row's index, so the
        // rows also differ in fields that are not dates.
        waitForTask(oz::test::execute(database.connection(), 
            {"INSERT INTO invoices (id, invoice_number, client_id, client_name, client_email, status, issue_date, "
             "due_date, organization_id, created_by_id, created_at, updated_at, amount_due) "
             "VALUES (?, 'N', 'c', 'C', ?, 'sent', ?, ?, 'o', 'u', ?, ?, ?)",
             {QStringLiteral("inv-%1").arg(i), i % 2 ? Value(QStringLiteral("a@b.example")) : Value(nullptr), issued,
              due, created, updated, qint64(i)}}));
    }
    // The reference list: the same select over all columns, but with each row mapped on its own by
    // InvoicesTable::map. selectInvoices() must give equal records.
    const auto byRows = waitForTask(
        database.connection().select(InvoicesTable::schema().selectAll(std::nullopt), [](const Row &row) {
            return InvoicesTable::map(row);
        }));
    // Without this check, two empty lists would compare equal and the test would prove nothing.
    ASSERT_EQ(byRows.size(), moments.size());
    EXPECT_EQ(waitForTask(database.selectInvoices()), byRows);
    // The same list again, from the statement the first read kept.
    EXPECT_EQ(waitForTask(database.selectInvoices()), byRows);
}

TEST_F(AppDatabaseTest, NoStatementRunsOnTheUiThread)
{
    StatementLog log;
    AppDatabase database(openConnection());
    log.attachTo(database.connection());
    (void)waitForTask(database.selectInvoices());
    (void)waitForTask(oz::test::userVersion(database.connection()));
    waitForTask(database.close());

    const auto threads = log.threads();
    // Guards against an empty log, for which the loop below would pass. Opening a new file adds
    // version and schema statements to the two calls above, so more than three are expected.
    EXPECT_GT(threads.size(), 3u);
    for (QThread *thread : threads)
        EXPECT_NE(thread, QCoreApplication::instance()->thread());
}

TEST_F(AppDatabaseTest, ClosedDatabaseRunsNoStatement)
{
    AppDatabase database(openConnection());
    (void)waitForTask(database.selectInvoices());
    waitForTask(database.close());
    EXPECT_EQ(database.connection().state(), tk::sql::Connection::State::Closed);
    EXPECT_THROW(waitForTask(database.selectInvoices()), tk::sql::SqlError);
}

TEST_F(AppDatabaseTest, MissingDocumentsFolderFailsEveryRead)
{
    // Makes the host answer the request for the documents path with an error. Building the
    // database still succeeds; the error comes out as a PlatformException at the first read.
    tk::MethodChannel(tk::host::kPathProvider)
        .setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult result) {
            result.error(QStringLiteral("unavailable"), QStringLiteral("No documents folder"));
        });
    AppDatabase database(openConnection());
    EXPECT_THROW(waitForTask(database.selectInvoices()), tk::PlatformException);
    // A second read gets the same exception, so the failed opening does not leave behind a state
    // that reports something else.
    EXPECT_THROW(waitForTask(database.selectInvoices()), tk::PlatformException);
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(AppDatabaseTest, WatchedInvoicesEmitOnListenAndAfterEveryWrite)
{
    AppDatabase database(openConnection());
    QObject context;
    std::vector<std::size_t> sizes;
    // The callback writes to sizes by reference, so sizes and context are declared before the
    // subscription and outlive it.
    const tk::StreamSubscription subscription = database.watchInvoices().listen(
        &context, [&](const InvoiceListChange &change) { sizes.push_back(change.rows->size()); });
    // Listening alone must produce the first list, which is empty. It is awaited before the insert
    // so that the two sizes, 0 and then 1, are recorded separately.
    ASSERT_TRUE(oz::test::waitUntil([&] { return sizes.size() == 1; }, 5000));
    // The row is written as raw SQL on the connection and not through a method of AppDatabase, and
    // the watch must notice it all the same.
    waitForTask(oz::test::execute(database.connection(), 
        {"INSERT INTO invoices (id, invoice_number, client_id, client_name, status, issue_date, due_date, "
         "organization_id, created_by_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {QStringLiteral("i1"), QStringLiteral("INV-1"), QStringLiteral("c1"), QStringLiteral("Acme"),
          QStringLiteral("draft"), qint64(86400), qint64(172800), QStringLiteral("o1"), QStringLiteral("u1")}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return sizes.size() == 2; }, 5000));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 1}));
}

} // namespace
} // namespace oz
