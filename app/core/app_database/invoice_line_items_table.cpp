/*
 * Describes the invoice_line_items table as one schema value, built on the first call and shared
 * by reference afterwards.
 */
#include "core/app_database/invoice_line_items_table.h"

#include "core/app_database/column_kinds.h"

namespace oz {

const tk::sql::TableSchema &InvoiceLineItemsTable::schema()
{
    using namespace columns;
    // A local static is initialized once, even when several threads make the first call together.
    static const tk::sql::TableSchema table{
        QStringLiteral("invoice_line_items"),
        {
            text("id"),
            invoiceReference("invoice_id"),
            text("description"),
            optionalText("unit"),
            real("quantity", "1.0"),
            real("unit_price", "0.0"),
            real("total", "0.0"),
            integer("sort_order", "0"),
        },
        {QStringLiteral("id")},
    };
    return table;
}

} // namespace oz
