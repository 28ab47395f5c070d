/*
 * Turns an InvoiceStatus into its name or type-qualified text, and a stored name back into a
 * status.
 */
#include "core/app_database/invoice_status.h"

namespace oz {

QString name(InvoiceStatus status)
{
    return nameText(status);
}

QString toString(InvoiceStatus status)
{
    return textForm(status);
}

std::optional<InvoiceStatus> invoiceStatusFromName(QStringView text)
{
    return enumFromName<InvoiceStatus>(text.toString().toStdString());
}

} // namespace oz
