/*
 * Turns a table description into its CREATE TABLE and SELECT statements. Neither binds arguments:
 * names go into the text as quoted identifiers.
 */
#include "toolkit/sql/table_schema.h"

#include "toolkit/sql/sql_error.h"

#include <algorithm>

namespace tk::sql {

namespace {

Sql columnList(const QStringList &names)
{
    std::vector<Sql> quoted;
    for (const QString &name : names)
        quoted.push_back(Sql::identifier(name));
    return Sql("(") + Sql::join(quoted, ", ") + ")";
}

} // namespace

Statement TableSchema::createStatement() const
{
    std::vector<Sql> parts;
    for (const Column &declared : columns)
        parts.push_back(declared.declaration());
    // An empty key adds no clause, as PRIMARY KEY () would be a syntax error.
    if (!primaryKey.isEmpty())
        parts.push_back(Sql("PRIMARY KEY ") + columnList(primaryKey));
    for (const QStringList &unique : uniqueKeys)
        parts.push_back(Sql("UNIQUE ") + columnList(unique));
    return {Sql("CREATE TABLE IF NOT EXISTS ") + Sql::identifier(name) + " (" + Sql::join(parts, ", ") + ");"};
}

Statement TableSchema::selectAll(const std::optional<OrderingTerm> &ordering) const
{
    Sql text = Sql("SELECT * FROM ") + Sql::identifier(name);
    if (ordering) {
        // SQLite can take an unknown double-quoted name for a text constant, so a wrong column
        // might leave the rows unsorted without any error.
        if (!column(ordering->column))
            throw SqlError(SqlError::kMisuse,
                           QStringLiteral("Table \"%1\" has no column \"%2\"").arg(name, ordering->column));
        text += Sql(" ORDER BY ") + ordering->toSql();
    }
    return {text};
}

const Column *TableSchema::column(const QString &columnName) const
{
    // The match is case-sensitive, unlike SQLite's own column names. The returned pointer points
    // into columns and dies when that vector changes.
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const Column &declared) { return declared.name == columnName; });
    return found == columns.end() ? nullptr : &*found;
}

} // namespace tk::sql
