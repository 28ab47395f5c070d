/*
 * Turns invoice amounts, dates and statuses into the texts and colours of the accounts dashboard;
 * the functions share no state.
 */
#include "screens/accounts/accounts_dashboard_format.h"

#include "core/theme/theme_tokens.h"

namespace oz {

QString aedText(std::optional<double> amount)
{
    return QStringLiteral("AED ") + QString::number(amount.value_or(0.0), 'f', 2);
}

QString dueDateText(const QDateTime &due)
{
    // The shift to local time comes before the date is taken, as it can change the day: 22:00 UTC
    // on 4 March is 05/03 at UTC+4.
    return due.toLocalTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString headerDateText(const QDate &day)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 and the array from 0, so March, month 3, reads index 2.
    return QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(months[day.month() - 1])).arg(day.day()).arg(day.year());
}

InvoiceBadgeLook invoiceBadgeLook(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::draft:
        return {QStringLiteral("Draft"), colours::kSurfaceMuted, colours::kInkFaint, colours::kInkMuted};
    case InvoiceStatus::sent:
        return {QStringLiteral("Sent"), colours::kPrimaryTint, colours::kPrimary, colours::kPrimary};
    case InvoiceStatus::paid:
        return {QStringLiteral("Paid"), colours::kSuccessSoft, colours::kSuccess, colours::kSuccess};
    case InvoiceStatus::partiallyPaid:
        return {QStringLiteral("Partial"), colours::kVioletSoft, colours::kViolet, colours::kViolet};
    case InvoiceStatus::overdue:
        return {QStringLiteral("Overdue"), colours::kDangerTint, colours::kDanger, colours::kDanger};
    case InvoiceStatus::cancelled:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumerators.
        break;
    }
    return {QStringLiteral("Cancelled"), colours::kSurfaceMuted, colours::kBorderStrong, colours::kInkFaint};
}

} // namespace oz
