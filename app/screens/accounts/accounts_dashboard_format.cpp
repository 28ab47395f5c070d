#include "screens/accounts/accounts_dashboard_format.h"

namespace oz {

QString aedText(std::optional<double> amount)
{
    return QStringLiteral("AED ") + QString::number(amount.value_or(0.0), 'f', 2);
}

QString dueDateText(const QDateTime &due)
{
    return due.toLocalTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString headerDateText(const QDate &day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(months[day.month() - 1])).arg(day.day()).arg(day.year());
}

InvoiceBadgeLook invoiceBadgeLook(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::draft:
        return {QStringLiteral("Draft"), 0xFFF1F5F9, 0xFF94A3B8, 0xFF64748B};
    case InvoiceStatus::sent:
        return {QStringLiteral("Sent"), 0xFFDBEAFE, 0xFF2563EB, 0xFF2563EB};
    case InvoiceStatus::paid:
        return {QStringLiteral("Paid"), 0xFFECFDF5, 0xFF10B981, 0xFF10B981};
    case InvoiceStatus::partiallyPaid:
        return {QStringLiteral("Partial"), 0xFFF3E8FF, 0xFF8B5CF6, 0xFF8B5CF6};
    case InvoiceStatus::overdue:
        return {QStringLiteral("Overdue"), 0xFFFEE2E2, 0xFFEF4444, 0xFFEF4444};
    case InvoiceStatus::cancelled:
        break;
    }
    return {QStringLiteral("Cancelled"), 0xFFF1F5F9, 0xFFCBD5E1, 0xFF94A3B8};
}

} // namespace oz
