/*
 * Checks the SQL and the schema data of the books tables without opening a database. creation()
 * renders a table's CREATE statement, which is compared whole for four tables and searched for
 * single clauses in others; the remaining tests read columns, keys, names and hashes from the
 * schemas. The comparison is by exact text, so spacing, quoting and column order count as much as
 * the meaning.
 */
#include "accounting/src/data/schema/books_tables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace oz::accounting {
namespace {

// Works for a type whose static schema() can render its creation statement, and returns the SQL
// text alone.
template <class Table>
QString creation()
{
    return Table::schema().createStatement().sql.text();
}

TEST(BooksTable, WritesTheCreationStatementOfEachKindOfColumn)
{
    // A text key is declared in a clause at the end, while a reference stands with its own column.
    EXPECT_EQ(creation<DocumentLines>(),
              R"(CREATE TABLE IF NOT EXISTS "document_lines" ("id" TEXT NOT NULL, )"
              R"("document_id" TEXT NOT NULL REFERENCES trade_documents (id) ON DELETE CASCADE, )"
              R"("product_id" TEXT NULL, "description" TEXT NOT NULL, "quantity" REAL NOT NULL DEFAULT 1.0, )"
              R"("unit_price_minor" INTEGER NOT NULL DEFAULT 0, "discount_percent" REAL NOT NULL DEFAULT 0.0, )"
              R"("account_id" TEXT NOT NULL, "tax_code_id" TEXT NULL, "project_id" TEXT NULL, )"
              R"("warehouse_id" TEXT NULL, "net_minor" INTEGER NOT NULL DEFAULT 0, )"
              R"("tax_minor" INTEGER NOT NULL DEFAULT 0, "line_order" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id"));)");
    // An AUTOINCREMENT key has to be declared on the column in SQLite, so no PRIMARY KEY clause
    // follows at the end. strftime returns text, hence the CAST to store a number.
    EXPECT_EQ(creation<AuditEvents>(),
              R"(CREATE TABLE IF NOT EXISTS "audit_events" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
              R"("at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), )"
              R"("user_name" TEXT NULL, "action" TEXT NOT NULL, "entity_type" TEXT NOT NULL, "entity_id" TEXT NULL, )"
              R"("summary" TEXT NOT NULL);)");
    // The id is the primary key; the UNIQUE pair limits a contact to one price per product.
    EXPECT_EQ(creation<ContactPrices>(),
              R"(CREATE TABLE IF NOT EXISTS "contact_prices" ("id" TEXT NOT NULL, )"
              R"("contact_id" TEXT NOT NULL REFERENCES contacts (id) ON DELETE CASCADE, )"
              R"("product_id" TEXT NOT NULL REFERENCES products (id) ON DELETE CASCADE, )"
              R"("price_minor" INTEGER NOT NULL, PRIMARY KEY ("id"), UNIQUE ("contact_id", "product_id"));)");
    EXPECT_EQ(creation<Settings>(),
              R"(CREATE TABLE IF NOT EXISTS "settings" ("key" TEXT NOT NULL, "value" TEXT NOT NULL, PRIMARY KEY ("key"));)");
}

TEST(BooksTable, HoldsTheClausesOfItsColumns)
{
    // The end of a clause matters too. The comma after issue_date's NOT NULL rules out a default,
    // the one after accounts (id) rules out a cascade, and the second closing bracket after a
    // UNIQUE list shows that it ends the statement's column list.
    const struct {
        QString statement;
        QString clause;
    } cases[] = {
        {creation<TradeDocuments>(), R"("tax_inclusive" INTEGER NOT NULL DEFAULT 0 CHECK ("tax_inclusive" IN (0, 1)))"},
        {creation<TradeDocuments>(), R"("number" TEXT NULL UNIQUE)"},
        {creation<TradeDocuments>(), R"("issue_date" INTEGER NOT NULL, )"},
        {creation<TradeDocuments>(),
         R"("updated_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)))"},
        {creation<Products>(), R"("unit" TEXT NOT NULL DEFAULT 'pcs')"},
        {creation<Products>(), R"("reorder_level" REAL NOT NULL DEFAULT 0.0)"},
        {creation<Products>(), R"("is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)))"},
        {creation<Warehouses>(), R"("is_default" INTEGER NOT NULL DEFAULT 0 CHECK ("is_default" IN (0, 1)))"},
        {creation<Accounts>(), R"("system_role" TEXT NULL UNIQUE)"},
        {creation<Contacts>(), R"("payment_terms_days" INTEGER NOT NULL DEFAULT 30)"},
        {creation<JournalLines>(), R"("account_id" TEXT NOT NULL REFERENCES accounts (id), )"},
        {creation<PriceListItems>(), R"(UNIQUE ("price_list_id", "product_id", "min_quantity")))"},
        {creation<BudgetLines>(), R"(UNIQUE ("budget_id", "account_id", "period")))"},
    };
    for (const auto &[statement, clause] : cases) {
        // Names the clause when a check fails, as the loop's expectation is the same for all rows.
        SCOPED_TRACE(clause.toStdString());
        EXPECT_TRUE(statement.contains(clause)) << statement.toStdString();
    }
}

TEST(BooksTable, DeclaresOnlyTheThreeBooleanColumns)
{
    QSet<QString> checked;
    // Unpacks the tuple of tables, so a table added to BooksTables is covered without a change
    // here.
    std::apply(
        [&](const auto &...tables) {
            // Holds addresses, so schema() has to return a reference to an object that outlives
            // the loop, not a temporary.
            for (const tk::sql::TableSchema *schema : {&tables.schema()...}) {
                for (const tk::sql::Column &column : schema->columns) {
                    // The constraint may be absent, so it is tested before its text is read.
                    // Constraints of another kind, which don't start with CHECK, are passed over.
                    if (column.constraint && column.constraint->text().startsWith(QStringLiteral("CHECK")))
                        checked.insert(column.name);
                }
            }
        },
        BooksTables{});
    // A set of names, not of columns: is_active counts once however many tables have it.
    EXPECT_EQ(checked, (QSet<QString>{"is_active", "is_default", "tax_inclusive"}));
}

TEST(BooksTable, NamesItsKeysAndEqualsItsOwnKind)
{
    EXPECT_EQ(Settings::schema().primaryKey, QStringList{"key"});
    // Empty although the table has a key, because that key is written on the id column itself.
    EXPECT_TRUE(AuditEvents::schema().primaryKey.isEmpty());
    EXPECT_EQ(JournalLines::schema().primaryKey, QStringList{"id"});
    // One inner list per key, so this is a single key of two columns and not two keys.
    EXPECT_EQ(ContactPrices::schema().uniqueKeys, (std::vector<QStringList>{{"contact_id", "product_id"}}));
    EXPECT_EQ(TradeDocuments::name(), "trade_documents");
    EXPECT_EQ(TradeDocuments{}, TradeDocuments{});
    // Fixes the recipe of the hash: seed 0, then the name twice. Another seed, or the name once,
    // would give a different value.
    EXPECT_EQ(qHash(TradeDocuments{}), qHashMulti(0, QStringLiteral("trade_documents"), QStringLiteral("trade_documents")));
    EXPECT_NE(qHash(TradeDocuments{}), qHash(DocumentLines{}));
}

} // namespace
} // namespace oz::accounting
