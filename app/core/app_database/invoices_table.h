#pragma once
// The invoices table of the local invoices database: its schema (23 columns, key id) and
// the reader that turns one result row into an Invoice. Owned by AppDatabase.
#include "core/app_database/invoice.h"
#include "toolkit/sql/row.h"
#include "toolkit/sql/table_schema.h"

#include <QString>

#include <optional>

namespace oz {

class InvoicesTable final
{
public:
    [[nodiscard]] static const tk::sql::TableSchema &schema();
    [[nodiscard]] const QString &name() const { return schema().name; }

    // Columns are looked up by name, or as prefix + "." + name when a prefix is given. A NULL
    // in a required column, a status that is not exactly one of the names or an amount that
    // is not a number throws tk::sql::SqlError.
    [[nodiscard]] static Invoice map(const tk::sql::Row &row, const std::optional<QString> &tablePrefix = std::nullopt);

    friend bool operator==(const InvoicesTable &, const InvoicesTable &) = default;
};

} // namespace oz
