/*
 * Compares the SQL that a TableSchema generates with the full text expected, for creating a table
 * and for selecting its rows. The schemas are plain descriptions and no database is opened, so the
 * exact spacing, quoting and order of clauses are what is fixed here.
 */
#include "toolkit/sql/table_schema.h"

#include "toolkit/sql/sql_error.h"

#include <gtest/gtest.h>

namespace tk::sql {
namespace {

// Built on the first call and then shared by the tests as a const reference.
const TableSchema &lines()
{
    // After name and type come the nullable flag, the default and a trailing constraint. parent_id
    // passes nullopt for the default just to reach the constraint slot.
    static const TableSchema schema{
        QStringLiteral("lines"),
        {
            {QStringLiteral("id"), ColumnType::Text},
            {QStringLiteral("parent_id"), ColumnType::Text, false, std::nullopt,
             Sql("REFERENCES parents (id) ON DELETE CASCADE")},
            {QStringLiteral("note"), ColumnType::Text, true},
            {QStringLiteral("quantity"), ColumnType::Real, false, Sql("1.0")},
            {QStringLiteral("created_at"), ColumnType::Integer, false, Sql::currentUnixSeconds()},
        },
        {QStringLiteral("id")},
    };
    return schema;
}

TEST(TableSchema, WritesTheCreationStatement)
{
    // SQLite accepts a bare literal as a default but wants an expression in parentheses, hence
    // DEFAULT 1.0 beside DEFAULT (CAST(...)).
    EXPECT_EQ(lines().createStatement().sql.text(),
              "CREATE TABLE IF NOT EXISTS \"lines\" (\"id\" TEXT NOT NULL, "
              "\"parent_id\" TEXT NOT NULL REFERENCES parents (id) ON DELETE CASCADE, \"note\" TEXT NULL, "
              "\"quantity\" REAL NOT NULL DEFAULT 1.0, "
              "\"created_at\" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "
              "PRIMARY KEY (\"id\"));");
}

TEST(TableSchema, WritesUniqueKeysAfterThePrimaryKeyAndNoKeyWhenAColumnHasItsOwn)
{
    // The empty list is the table's primary key: id already carries its own, and SQLite refuses a
    // table with two. The last list holds unique keys, each a list of columns.
    const TableSchema prices{
        QStringLiteral("prices"),
        {
            {QStringLiteral("id"), ColumnType::Integer, false, std::nullopt, Sql("PRIMARY KEY AUTOINCREMENT")},
            {QStringLiteral("list_id"), ColumnType::Text},
            {QStringLiteral("product_id"), ColumnType::Text},
        },
        {},
        {{QStringLiteral("list_id"), QStringLiteral("product_id")}},
    };
    EXPECT_EQ(prices.createStatement().sql.text(),
              "CREATE TABLE IF NOT EXISTS \"prices\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "\"list_id\" TEXT NOT NULL, \"product_id\" TEXT NOT NULL, UNIQUE (\"list_id\", \"product_id\"));");
}

TEST(TableSchema, SelectsAllRowsInTheOrderAsked)
{
    EXPECT_EQ(lines().selectAll().sql.text(), "SELECT * FROM \"lines\"");
    EXPECT_EQ(lines().selectAll(OrderingTerm{QStringLiteral("created_at"), OrderingTerm::Mode::Descending}).sql.text(),
              "SELECT * FROM \"lines\" ORDER BY \"created_at\" DESC");
    // An ordering name that is not a column of the table throws before any statement is returned.
    EXPECT_THROW((void)lines().selectAll(OrderingTerm{QStringLiteral("created_at; DROP TABLE lines")}), SqlError);
}

} // namespace
} // namespace tk::sql
