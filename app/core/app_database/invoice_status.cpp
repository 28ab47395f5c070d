#include "core/app_database/invoice_status.h"

#include "core/app_database/enum_names.h"

namespace oz {

namespace {

constexpr EnumNames<InvoiceStatus, 6> kNames({{
    {InvoiceStatus::draft, "draft"},
    {InvoiceStatus::sent, "sent"},
    {InvoiceStatus::paid, "paid"},
    {InvoiceStatus::partiallyPaid, "partiallyPaid"},
    {InvoiceStatus::overdue, "overdue"},
    {InvoiceStatus::cancelled, "cancelled"},
}});

} // namespace

QString name(InvoiceStatus status)
{
    return kNames.nameOf(status);
}

QString toString(InvoiceStatus status)
{
    return QStringLiteral("InvoiceStatus.") + name(status);
}

std::optional<InvoiceStatus> invoiceStatusFromName(QStringView text)
{
    return kNames.fromName(text);
}

} // namespace oz
