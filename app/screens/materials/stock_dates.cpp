/*
 * Writes a DateTime's fields as text, without any conversion between time zones. receivedText and
 * relativeDate share the digit helpers, so both write days and times alike.
 */
#include "screens/materials/stock_dates.h"

#include <QDate>

namespace oz {
namespace {

QString twoDigits(int value)
{
    // Pads with a zero on the left: 7 becomes "07", and 14 stays "14".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayMonthYearDigits(const DateTime::Fields &fields)
{
    return twoDigits(fields.day) + QLatin1Char('/') + twoDigits(fields.month) + QLatin1Char('/') + QString::number(fields.year);
}

QString hourMinute(const DateTime::Fields &fields)
{
    return twoDigits(fields.hour) + QLatin1Char(':') + twoDigits(fields.minute);
}

} // namespace

QString dayMonthYear(const DateTime &at)
{
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateTime::Fields day = at.fields();
    // Months count from 1 and the array from 0, so March, month 3, reads index 2. A month outside
    // 1 to 12 would read past the array.
    return QStringLiteral("%1 %2 %3").arg(day.day).arg(QLatin1String(kMonths[day.month - 1])).arg(day.year);
}

QString receivedText(const DateTime &at)
{
    const DateTime::Fields fields = at.fields();
    return dayMonthYearDigits(fields) + QStringLiteral("  ") + hourMinute(fields);
}

QString relativeDate(const DateTime &at, const DateTime &now)
{
    const DateTime::Fields fields = at.fields();
    const DateTime::Fields today = now.fields();
    // Calendar days, so that a day with a clock change still counts as one.
    const qint64 days = QDate(fields.year, fields.month, fields.day).daysTo(QDate(today.year, today.month, today.day));
    // Only the dates count: 23:59 seen two minutes later, at 00:01, is already "Yesterday". A day
    // to come gives a negative count and falls through to the full date.
    if (days == 0)
        return QStringLiteral("Today · ") + hourMinute(fields);
    if (days == 1)
        return QStringLiteral("Yesterday · ") + hourMinute(fields);
    return dayMonthYearDigits(fields) + QStringLiteral(" · ") + hourMinute(fields);
}

} // namespace oz
