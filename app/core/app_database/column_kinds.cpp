/*
 * Builds the column descriptions from which the tables of the invoices schema are declared, fixing
 * type, nullability, default and constraint.
 */
#include "core/app_database/column_kinds.h"

namespace oz::columns {

using tk::sql::Column;
using tk::sql::ColumnType;
using tk::sql::Sql;

Column text(const char *name)
{
    return {QString::fromLatin1(name), ColumnType::Text};
}

Column optionalText(const char *name)
{
    // The third value, true, is what allows NULL.
    return {QString::fromLatin1(name), ColumnType::Text, true};
}

Column real(const char *name)
{
    return {QString::fromLatin1(name), ColumnType::Real};
}

Column real(const char *name, Sql defaultValue)
{
    return {QString::fromLatin1(name), ColumnType::Real, false, std::move(defaultValue)};
}

Column integer(const char *name, Sql defaultValue)
{
    return {QString::fromLatin1(name), ColumnType::Integer, false, std::move(defaultValue)};
}

Column dateTime(const char *name)
{
    return {QString::fromLatin1(name), ColumnType::Integer};
}

Column insertTime(const char *name)
{
    // The default is an SQL expression, so the time is taken at each insert, not when the schema
    // is built.
    return {QString::fromLatin1(name), ColumnType::Integer, false, Sql::currentUnixSeconds()};
}

Column invoiceReference(const char *name)
{
    // The nullopt leaves the column without a default and keeps the clause in the constraint
    // position. SQLite acts on it only while foreign_keys is on.
    return {QString::fromLatin1(name), ColumnType::Text, false, std::nullopt,
            Sql("REFERENCES invoices (id) ON DELETE CASCADE")};
}

} // namespace oz::columns
