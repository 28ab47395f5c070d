/*
 * Does the calendar arithmetic behind periods and fiscal years, and packs days into integers that
 * compare in date order. Month shifts run on a single month count, which floorDiv and floorMod
 * split back into year and month. fiscalYearOf picks the year, and fiscalYear builds its span.
 */
#include "accounting/src/domain/dates.h"

#include <toolkit/async/clock.h>

#include <algorithm>

namespace oz::accounting {

namespace {

// Division that rounds towards minus infinity, so that month counts before year 0 and
// negative month offsets land in the right year.
int floorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    // C++ truncates towards zero, giving -1 / 12 = 0 with remainder -1, so a negative value with a
    // remainder goes one lower. The divisor must be positive.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int floorMod(int value, int divisor)
{
    return value - floorDiv(value, divisor) * divisor;
}

} // namespace

int dayKey(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

int dayKey(const QDateTime &dateTime)
{
    return dayKey(dateTime.date());
}

// Parts out of range carry over: month 14 of 2025 is February 2026, and day 0 is the last day of
// the month before.
QDate calendarDate(int year, int month, int day)
{
    const int months = month - 1;
    const QDate first(year + floorDiv(months, 12), floorMod(months, 12) + 1, 1);
    return first.addDays(day - 1);
}

QDate fromDayKey(int key)
{
    return calendarDate(key / 10000, floorMod(key / 100, 100), floorMod(key, 100));
}

QDate today()
{
    return tk::Clock::current().now().toLocalTime().date();
}

QDate addMonths(QDate date, int months)
{
    // 31 January 2025 plus one month counts 24301, which splits into February 2025, where the day
    // is cut to 28.
    const int count = date.year() * 12 + (date.month() - 1) + months;
    const int year = floorDiv(count, 12);
    const int month = floorMod(count, 12) + 1;
    const int lastDay = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::min(lastDay, date.day()));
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
    // With an April start, 10 February 2025 belongs to the year that began on 1 April 2024.
    return fiscalYear(date.month() < startMonth ? date.year() - 1 : date.year(), startMonth);
}

} // namespace oz::accounting
