/*
 * Describes the payments table, whose rows refer to an invoice through invoice_id, as one shared
 * schema value.
 */
#include "core/app_database/payments_table.h"

#include "core/app_database/column_kinds.h"

namespace oz {

const tk::sql::TableSchema &PaymentsTable::schema()
{
    using namespace columns;
    // The amount is declared without a default, unlike the amounts in the invoices table.
    static const tk::sql::TableSchema table{
        QStringLiteral("payments"),
        {
            text("id"),
            invoiceReference("invoice_id"),
            text("receipt_number"),
            real("amount"),
            text("method"),
            optionalText("reference"),
            optionalText("notes"),
            dateTime("paid_at"),
            insertTime("created_at"),
        },
        {QStringLiteral("id")},
    };
    return table;
}

} // namespace oz
