#include "accounting/src/data/dates.h"

#include <toolkit/async/clock.h>

#include <algorithm>
#include <limits>

namespace oz::accounting {

namespace {

constexpr int kKeyYearLimit = 214'747; // 214747 * 10000 + 1231 is the last key below INT_MAX

// Division that rounds towards minus infinity, so that month counts before year 0 and
// negative month offsets land in the right year. Month counts are 64-bit: twelve times a
// year near the ends of int does not fit an int.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

qint64 floorMod(qint64 value, qint64 divisor)
{
    return value - floorDiv(value, divisor) * divisor;
}

// The first day of the month `months` after January of year 0; invalid past int years.
QDate firstOfMonth(qint64 months)
{
    const qint64 year = floorDiv(months, 12);
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        return {};
    return QDate(int(year), int(floorMod(months, 12)) + 1, 1);
}

} // namespace

int dayKey(QDate date)
{
    return std::clamp(date.year(), -kKeyYearLimit, kKeyYearLimit) * 10000 + date.month() * 100 + date.day();
}

int dayKey(const QDateTime &dateTime)
{
    return dayKey(dateTime.date());
}

QDate calendarDate(int year, int month, int day)
{
    const QDate first = firstOfMonth(qint64(year) * 12 + (qint64(month) - 1));
    return first.isValid() ? first.addDays(qint64(day) - 1) : first;
}

QDate fromDayKey(int key)
{
    return calendarDate(key / 10000, int(floorMod(key / 100, 100)), int(floorMod(key, 100)));
}

QDate today()
{
    return tk::Clock::current().now().toLocalTime().date();
}

QDate addMonths(QDate date, int months)
{
    const QDate first = firstOfMonth(qint64(date.year()) * 12 + (date.month() - 1) + months);
    if (!first.isValid())
        return first;
    return QDate(first.year(), first.month(), std::min(first.daysInMonth(), date.day()));
}

QDate endOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

DateSpan fiscalYear(int year, int startMonth)
{
    const QDate start = calendarDate(year, startMonth, 1);
    return DateSpan(start, addMonths(start, 12).addDays(-1));
}

DateSpan fiscalYearOf(QDate date, int startMonth)
{
    return fiscalYear(date.month() < startMonth ? date.year() - 1 : date.year(), startMonth);
}

} // namespace oz::accounting
