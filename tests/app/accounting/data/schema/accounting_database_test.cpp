/*
 * Opens the books database on a real file in a temporary folder and checks what opening creates,
 * refuses and enforces. open() hands a connection to AccountingDatabase but keeps a raw pointer to
 * it, so tests write rows through m_connection and read them back through the database. Statements
 * run one after another, as waitForTask blocks until each has finished. Tests close the database
 * before the fixture goes, and where a file is opened twice or its bytes are compared, the earlier
 * connection is closed first.
 */
#include "accounting/src/data/schema/accounting_database.h"

#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <toolkit/sql/sql_error.h>

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using oz::test::waitForTask;
using tk::sql::Value;

class AccountingDatabaseTest : public testing::Test
{
protected:
    // The same path throughout one test, so a second connection finds the file the first one left.
    // GoogleTest builds a new fixture for each test, so files aren't shared between tests.
    [[nodiscard]] QString path() const { return m_folder.filePath(QStringLiteral("ozmira_accounting_org.db")); }

    // The books file's database; the fixture keeps its connection to write rows through, as the
    // client itself never does.
    [[nodiscard]] std::unique_ptr<AccountingDatabase> open()
    {
        auto connection = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(path()));
        // Must be read before the move below empties the unique_ptr. The pointer is good only
        // while the returned database lives, and another open() replaces it.
        m_connection = connection.get();
        return std::make_unique<AccountingDatabase>(std::move(connection));
    }

    // Keeps values by position and drops the column names, so an expected row must follow the
    // order of the SELECT.
    static std::vector<std::vector<Value>> query(const AccountingDatabase &database, tk::sql::Statement statement)
    {
        std::vector<std::vector<Value>> values;
        for (const tk::sql::Row &row : waitForTask(database.select(std::move(statement))))
            values.push_back(row.values());
        return values;
    }

    // The statement has to name its result column n, and has to give a row: selectSingle throws
    // when there is none.
    static qint64 count(const AccountingDatabase &database, tk::sql::Statement statement)
    {
        return waitForTask(database.selectSingle(std::move(statement))).get<qint64>(QStringLiteral("n"));
    }

    [[nodiscard]] QByteArray fileBytes() const
    {
        // A file that can't be opened fails the test here, so two empty reads can't pass as an
        // unchanged file.
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // A books file filled by hand with the rows the reference tests need.
    void insertDocumentWithLines() const
    {
        // The document goes in before its lines, because document_id refers to it and foreign keys
        // are enforced.
        waitForTask(oz::test::execute(*m_connection, {"INSERT INTO trade_documents (id, kind, issue_date, status) VALUES (?, ?, ?, ?)",
                                      {QStringLiteral("d1"), QStringLiteral("invoice"), qint64(20240131),
                                       QStringLiteral("draft")}}));
        // No account a4000 exists. The lines are accepted all the same, as account_id in
        // document_lines is a plain column without a reference.
        for (const char *id : {"l1", "l2"}) {
            waitForTask(oz::test::execute(*m_connection, {"INSERT INTO document_lines (id, document_id, description, account_id) "
                                          "VALUES (?, 'd1', 'Banner', 'a4000')",
                                          {QString::fromLatin1(id)}}));
        }
    }

    // Borrowed from the database that open() returned, and null until then, so
    // insertDocumentWithLines needs an open() first.
    tk::sql::Connection *m_connection = nullptr;

private:
    // Removes the folder and the database file in it when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(AccountingDatabaseTest, GivesAnEmptyFileEveryTableAndIndexInSchemaOrder)
{
    const auto database = open();
    // Rows of sqlite_master read by rowid come in the order of creation: 23 tables, then 5
    // indexes. The query's name filter matters for sqlite_sequence, a table SQLite adds by itself
    // for the AUTOINCREMENT key of audit_events.
    const std::vector<std::vector<Value>> expected{
        {QStringLiteral("table"), QStringLiteral("settings")},
        {QStringLiteral("table"), QStringLiteral("audit_events")},
        {QStringLiteral("table"), QStringLiteral("accounts")},
        {QStringLiteral("table"), QStringLiteral("tax_codes")},
        {QStringLiteral("table"), QStringLiteral("journal_entries")},
        {QStringLiteral("table"), QStringLiteral("journal_lines")},
        {QStringLiteral("table"), QStringLiteral("reconciliations")},
        {QStringLiteral("table"), QStringLiteral("contacts")},
        {QStringLiteral("table"), QStringLiteral("projects")},
        {QStringLiteral("table"), QStringLiteral("trade_documents")},
        {QStringLiteral("table"), QStringLiteral("document_lines")},
        {QStringLiteral("table"), QStringLiteral("payments")},
        {QStringLiteral("table"), QStringLiteral("payment_allocations")},
        {QStringLiteral("table"), QStringLiteral("credit_allocations")},
        {QStringLiteral("table"), QStringLiteral("products")},
        {QStringLiteral("table"), QStringLiteral("warehouses")},
        {QStringLiteral("table"), QStringLiteral("stock_movements")},
        {QStringLiteral("table"), QStringLiteral("price_lists")},
        {QStringLiteral("table"), QStringLiteral("price_list_items")},
        {QStringLiteral("table"), QStringLiteral("contact_prices")},
        {QStringLiteral("table"), QStringLiteral("budgets")},
        {QStringLiteral("table"), QStringLiteral("budget_lines")},
        {QStringLiteral("table"), QStringLiteral("tax_returns")},
        {QStringLiteral("index"), QStringLiteral("idx_journal_entries_date")},
        {QStringLiteral("index"), QStringLiteral("idx_journal_lines_entry")},
        {QStringLiteral("index"), QStringLiteral("idx_journal_lines_account")},
        {QStringLiteral("index"), QStringLiteral("idx_trade_documents_kind")},
        {QStringLiteral("index"), QStringLiteral("idx_stock_movements_product")},
    };
    // Left out: SQLite's own tables and the automatic indexes of keys and UNIQUE columns.
    EXPECT_EQ(query(*database, {"SELECT type, name FROM sqlite_master WHERE sql IS NOT NULL "
                                "AND name NOT LIKE 'sqlite%' ORDER BY rowid"}),
              expected);
    // SQLite gives a new file user_version 0, so the 1 was written by the opening.
    EXPECT_EQ(query(*database, {"PRAGMA user_version"}), (std::vector<std::vector<Value>>{{qint64(1)}}));
    // SQLite keeps this setting per connection and not in the file, so it has to be switched on at
    // each opening.
    EXPECT_EQ(query(*database, {"PRAGMA foreign_keys"}), (std::vector<std::vector<Value>>{{qint64(1)}}));
    EXPECT_EQ(database->tradeDocuments().name(), "trade_documents");
    EXPECT_EQ(database->idxTradeDocumentsKind().name, std::string_view("idx_trade_documents_kind"));
    waitForTask(database->close());
}

TEST_F(AccountingDatabaseTest, OpensAVersionOneFileWithoutCreatingAnything)
{
    {
        // The block ends this database before the second connection opens the same file.
        const auto created = open();
        EXPECT_EQ(count(*created, {"SELECT count(*) AS n FROM accounts"}), 0);
        waitForTask(created->close());
    }
    // Built by hand instead of with open(), because the observer has to be in place before the
    // database gets the connection and sends its first statement.
    auto connection = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(path()));
    auto statements = std::make_shared<QStringList>();
    // The lock lets the observer run on another thread than the test's. List and mutex are shared
    // pointers, so the observer's copy of them stays valid for as long as the connection keeps it.
    auto mutex = std::make_shared<QMutex>();
    connection->setStatementObserver([statements, mutex](const QString &sql) {
        QMutexLocker lock(mutex.get());
        statements->append(sql);
    });
    AccountingDatabase database(std::move(connection));
    EXPECT_EQ(count(database, {"SELECT count(*) AS n FROM accounts"}), 0);
    waitForTask(database.close());
    // The exact list shows that a version 1 file gets no CREATE and no new version number: the
    // version is read, foreign keys are switched on, then the query runs. It is read without the
    // lock, so it has to come after close().
    EXPECT_EQ(statements->join(u'\n').toStdString(),
              "PRAGMA user_version\nPRAGMA foreign_keys = ON\nSELECT count(*) AS n FROM accounts");
}

TEST_F(AccountingDatabaseTest, RefusesAFileOfAnotherVersionAndLeavesItAsItWas)
{
    {
        // A bare connection writes a file that the books don't know: version 2, with a table of
        // its own.
        tk::sql::Connection connection(tk::sql::Connection::fixedPath(path()));
        waitForTask(oz::test::execute(connection, {"CREATE TABLE keep (x INTEGER)"}));
        waitForTask(oz::test::setUserVersion(connection, 2));
        waitForTask(connection.close());
    }
    // Read after the close, so that no open connection still has changes to write.
    const QByteArray before = fileBytes();
    const auto database = open();
    // The table keep exists in the file, so this failure comes from the version and not from a
    // missing table. The next line shows that a second statement is refused as well.
    EXPECT_THROW((void)waitForTask(database->select({"SELECT * FROM keep"})), tk::sql::SqlError);
    EXPECT_THROW((void)waitForTask(database->select({"SELECT * FROM accounts"})), tk::sql::SqlError);
    waitForTask(database->close());
    // Comparing bytes also covers what a query wouldn't show, such as a changed header or a
    // rewritten version number.
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(AccountingDatabaseTest, DeletesTheLinesOfADeletedDocument)
{
    const auto database = open();
    insertDocumentWithLines();
    EXPECT_EQ(count(*database, {"SELECT count(*) AS n FROM document_lines"}), 2);
    // Only the document is deleted; ON DELETE CASCADE on document_id takes both lines along, so
    // the count falls from 2 to 0.
    waitForTask(oz::test::execute(*m_connection, {"DELETE FROM trade_documents WHERE id = 'd1'"}));
    EXPECT_EQ(count(*database, {"SELECT count(*) AS n FROM document_lines"}), 0);
    // The account 'a' is missing too, but that column has no reference, so the refusal comes from
    // document_id.
    EXPECT_THROW(waitForTask(oz::test::execute(*m_connection, {"INSERT INTO document_lines (id, document_id, description, account_id) "
                                                "VALUES ('l3', 'missing', 'x', 'a')"})),
                 tk::sql::SqlError);
    waitForTask(database->close());
}

TEST_F(AccountingDatabaseTest, KeepsReferencesUniqueKeysAndBooleans)
{
    const auto database = open();
    // Neither account gets a system_role. The column is UNIQUE, yet SQLite lets NULL repeat in it.
    waitForTask(oz::test::execute(*m_connection, {"INSERT INTO accounts (id, code, name, type, subtype) VALUES "
                                   "('a1', '1200', 'Bank', 'asset', 'bank'), ('a2', '1210', 'Cash', 'asset', 'cash')"}));
    waitForTask(oz::test::execute(*m_connection, {"INSERT INTO journal_entries (id, number, date, memo, source, status) "
                                   "VALUES ('e1', 'JE-1', 20240101, 'm', 'manual', 'posted')"}));
    // Rows that each break one rule. The UPDATE of same_role has no WHERE: it gives both accounts
    // the same role, and the second one clashes. The two journal lines each name one parent that
    // exists and one that doesn't, which tells the two references apart.
    const struct {
        const char *name;
        tk::sql::Statement statement;
    } refused[] = {
        {"same_code", {"INSERT INTO accounts (id, code, name, type, subtype) VALUES ('a3', '1200', 'x', 'asset', 'bank')"}},
        {"same_role", {"UPDATE accounts SET system_role = 'defaultBank'"}},
        {"boolean_two", {"UPDATE accounts SET is_active = 2 WHERE id = 'a1'"}},
        {"line_of_no_account", {"INSERT INTO journal_lines (id, entry_id, account_id) VALUES ('x', 'e1', 'none')"}},
        {"line_of_no_entry", {"INSERT INTO journal_lines (id, entry_id, account_id) VALUES ('x', 'e0', 'a1')"}},
        {"same_entry_number", {"INSERT INTO journal_entries (id, number, date, memo, source, status) "
                               "VALUES ('e2', 'JE-1', 20240101, 'm', 'manual', 'posted')"}},
    };
    for (const auto &row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(waitForTask(oz::test::execute(*m_connection, row.statement)), tk::sql::SqlError);
    }
    // The same kind of line with both parents present is accepted, so the refusals above came from
    // the missing parents.
    waitForTask(oz::test::execute(*m_connection, {"INSERT INTO journal_lines (id, entry_id, account_id) VALUES ('l1', 'e1', 'a1')"}));
    // The line just written refers to a1, and this reference has no cascade, so the account can't
    // be deleted.
    EXPECT_THROW(waitForTask(oz::test::execute(*m_connection, {"DELETE FROM accounts WHERE id = 'a1'"})), tk::sql::SqlError);
    // Still 2: SQLite undoes the whole failed UPDATE, including the account it had already
    // changed.
    EXPECT_EQ(count(*database, {"SELECT count(*) AS n FROM accounts WHERE system_role IS NULL"}), 2);
    waitForTask(database->close());
}

TEST_F(AccountingDatabaseTest, FillsTheDefaultsOfALeanInsert)
{
    const auto database = open();
    // Whole seconds, as created_at is stored. Both bounds are inclusive because the insert may
    // fall within the same second.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    waitForTask(oz::test::execute(*m_connection, {"INSERT INTO products (id, sku, name, kind) VALUES ('p1', 'S1', 'Sign', 'stock')"}));
    const tk::sql::Row product = waitForTask(database->selectSingle(
        {"SELECT unit, sale_price_minor, reorder_level, is_active, created_at FROM products"}));
    EXPECT_EQ(product.get<QString>(QStringLiteral("unit")), "pcs");
    EXPECT_EQ(product.get<qint64>(QStringLiteral("sale_price_minor")), 0);
    EXPECT_EQ(product.get<double>(QStringLiteral("reorder_level")), 0.0);
    EXPECT_EQ(product.get<qint64>(QStringLiteral("is_active")), 1);
    EXPECT_GE(product.get<qint64>(QStringLiteral("created_at")), before);
    EXPECT_LE(product.get<qint64>(QStringLiteral("created_at")), QDateTime::currentSecsSinceEpoch());
    EXPECT_THROW((void)waitForTask(database->selectSingle({"SELECT id FROM products WHERE id = 'none'"})),
                 tk::sql::SqlError);
    waitForTask(database->close());
    // A closed database refuses statements instead of opening its file again.
    EXPECT_THROW((void)waitForTask(database->select({"SELECT 1"})), tk::sql::SqlError);
}

} // namespace
} // namespace oz::accounting
