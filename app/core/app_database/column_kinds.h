#pragma once
// The column kinds of the local invoices schema, so that each table lists its columns in
// one line apiece: date-times are INTEGER whole seconds, enumerations TEXT names.
#include "toolkit/sql/column.h"

#include <QString>

namespace oz::columns {

[[nodiscard]] tk::sql::Column text(const char *name);
[[nodiscard]] tk::sql::Column optionalText(const char *name);
[[nodiscard]] tk::sql::Column real(const char *name);
[[nodiscard]] tk::sql::Column real(const char *name, tk::sql::Sql defaultValue);
[[nodiscard]] tk::sql::Column integer(const char *name, tk::sql::Sql defaultValue);
[[nodiscard]] tk::sql::Column dateTime(const char *name);
// A date-time that defaults to the moment of the insert.
[[nodiscard]] tk::sql::Column insertTime(const char *name);
// The id of the invoice a row belongs to; deleting the invoice deletes the row.
[[nodiscard]] tk::sql::Column invoiceReference(const char *name);

} // namespace oz::columns
