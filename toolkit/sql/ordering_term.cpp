/*
 * Renders the column as an identifier followed by an explicit direction.
 */
#include "toolkit/sql/ordering_term.h"

namespace tk::sql {

Sql OrderingTerm::toSql() const
{
    return Sql::identifier(column) + (mode == Mode::Ascending ? Sql(" ASC") : Sql(" DESC"));
}

} // namespace tk::sql
