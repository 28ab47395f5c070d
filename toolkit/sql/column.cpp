/*
 * Builds a column's declaration as SQL text, with the optional default and constraint at the end.
 */
#include "toolkit/sql/column.h"

namespace tk::sql {

namespace {

Sql typeName(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return "TEXT";
    case ColumnType::Integer:
        return "INTEGER";
    case ColumnType::Real:
        return "REAL";
    }
    return "TEXT";
}

} // namespace

Sql Column::declaration() const
{
    // A nullable Real column "rate" with the default 0.0 becomes "rate" REAL NULL DEFAULT 0.0.
    Sql text = Sql::identifier(name) + " " + typeName(type) + (nullable ? Sql(" NULL") : Sql(" NOT NULL"));
    if (defaultValue)
        text += Sql(" DEFAULT ") + *defaultValue;
    if (constraint)
        text += Sql(" ") + *constraint;
    return text;
}

} // namespace tk::sql
