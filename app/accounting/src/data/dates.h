#pragma once
// Calendar days as the books count them: the integer day key (year * 10000 + month * 100 +
// day) that travels on the wire, today's local date, month arithmetic and fiscal years.
// Pure functions on QDate, so no time of day or clock change can shift a day.
#include "accounting/src/data/date_span.h"

#include <QDate>
#include <QDateTime>

namespace oz::accounting {

// Years beyond ±214,747 are held there, because their keys would not fit an int.
[[nodiscard]] int dayKey(QDate date);
// The key of the date-time's own calendar day; the time of day is ignored.
[[nodiscard]] int dayKey(const QDateTime &dateTime);

// Out-of-range months and days roll over (20250230 is 2 March 2025; day 0 is the last day of
// the month before), as a calendar constructor does.
[[nodiscard]] QDate fromDayKey(int key);

// The same roll-over for a year, month and day given apart; an invalid date beyond QDate's range.
[[nodiscard]] QDate calendarDate(int year, int month, int day);

// Today on the local calendar, by the toolkit clock (a test moves it with tk::FakeClock).
[[nodiscard]] QDate today();

// The same day n months later (n may be negative), clamped to the target month's last day; an
// invalid date when the year would leave QDate's range.
[[nodiscard]] QDate addMonths(QDate date, int months);

[[nodiscard]] QDate endOfMonth(QDate date);

// The fiscal year beginning on the first day of `startMonth` (1 to 12) in `year`.
[[nodiscard]] DateSpan fiscalYear(int year, int startMonth);

// The fiscal year that contains `date`.
[[nodiscard]] DateSpan fiscalYearOf(QDate date, int startMonth);

} // namespace oz::accounting
