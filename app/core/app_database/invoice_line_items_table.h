#pragma once
// The invoice_line_items table of the local invoices database: schema only, nothing reads
// its rows. Owned by AppDatabase.
#include "toolkit/sql/table_schema.h"

namespace oz {

class InvoiceLineItemsTable final
{
public:
    [[nodiscard]] static const tk::sql::TableSchema &schema();
    [[nodiscard]] const QString &name() const { return schema().name; }

    friend bool operator==(const InvoiceLineItemsTable &, const InvoiceLineItemsTable &) = default;
};

} // namespace oz
