/*
 * Turns moments, quantities and amounts into short display strings and keeps no state. Ages of a
 * week or more are passed on to dashDayMonth.
 */
#include "components/dashboard/dash_format.h"

#include <QLocale>

#include <chrono>
#include <cmath>

namespace oz {

QString dashDayMonth(const DateTime &at) { return QLocale().toString(at.toLocal().date(), QStringLiteral("d MMM")); }

QString dashAgo(const DateTime &at)
{
    using namespace std::chrono;
    const auto elapsed = DateTime::now() - at.toLocal();
    if (elapsed < minutes(1))
        return QStringLiteral("now");
    if (elapsed < hours(1))
        return QString::number(duration_cast<minutes>(elapsed).count()) + QLatin1Char('m');
    // The limits rise, so the first match picks the unit, and the cast drops the remainder: 119
    // minutes read "1h".
    if (elapsed < hours(24))
        return QString::number(duration_cast<hours>(elapsed).count()) + QLatin1Char('h');
    if (elapsed < days(7))
        return QString::number(duration_cast<days>(elapsed).count()) + QLatin1Char('d');
    return dashDayMonth(at);
}

QString dashQuantity(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // and never "-0"
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 1);
}

QString dashMoney(double amount)
{
    // The sign is checked after rounding: -0.004 becomes "-0.00" and loses its minus, while -12.5
    // stays "-12.50".
    QString digits = QString::number(amount, 'f', 2);
    if (digits == QLatin1String("-0.00"))
        digits.remove(0, 1);
    return QLatin1Char('$') + digits;
}

} // namespace oz
