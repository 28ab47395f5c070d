/*
 * Checks the calendar helpers behind the books: packing a day into an integer key and back,
 * today's date, month steps, month ends and fiscal years. Most helpers get a table of named rows:
 * a struct holds input and expected result, a parameterized class carries it, and one test body
 * runs for each row. Expected dates are written out by hand, so no helper is tested against its
 * own arithmetic. The tests that need today's date either bracket the real clock or put a fake one
 * in its place.
 */
#include "accounting/src/data/dates.h"

#include "tests/app/accounting/domain/printers.h"

#include <toolkit/async/fake_clock.h>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(Dates, DayKeyReadsTheCalendarDayOnly)
{
    // The key is year * 10000 + month * 100 + day: 2025 * 10000 + 3 * 100 + 7 gives 20250307.
    EXPECT_EQ(dayKey(QDate(2025, 3, 7)), 20250307);
    EXPECT_EQ(dayKey(QDate(2000, 1, 1)), 20000101);
    EXPECT_EQ(dayKey(QDateTime(QDate(2025, 3, 7), QTime(23, 59))), 20250307);
    // A universal time is read by its own fields: 02:00 UTC on 8 March is still 7 March in
    // New York, but the key is that of the value's own day.
    EXPECT_EQ(dayKey(QDateTime(QDate(2025, 3, 8), QTime(2, 0), QTimeZone::utc())), 20250308);
}

struct KeyCase {
    // Becomes part of the generated test's name, so it must be unique within its table and hold
    // only letters, digits and underscores; GoogleTest rejects other names.
    const char *name;
    int key;
    QDate expected;
};

class FromDayKey : public testing::TestWithParam<KeyCase> {};

TEST_P(FromDayKey, BuildsTheDayRollingOver)
{
    // An impossible day or month is carried over, not refused, so a key with a day or month out of
    // range still gives a valid date.
    EXPECT_EQ(fromDayKey(GetParam().key), GetParam().expected);
}

// 20250230 splits into 2025, 2 and 30; February 2025 has 28 days, so the two days left over end on
// 2 March. Zero counts backwards: day 0 is the last day of the month before, and month 0 is
// December of the year before.
INSTANTIATE_TEST_SUITE_P(
    Dates, FromDayKey,
    testing::Values(KeyCase{"plain", 20250307, QDate(2025, 3, 7)},
                    KeyCase{"thirtieth_of_february", 20250230, QDate(2025, 3, 2)},
                    KeyCase{"thirtieth_of_february_leap_year", 20240230, QDate(2024, 3, 1)},
                    KeyCase{"day_zero", 20250300, QDate(2025, 2, 28)},
                    KeyCase{"day_zero_of_january", 20250100, QDate(2024, 12, 31)},
                    KeyCase{"month_thirteen", 20251301, QDate(2026, 1, 1)},
                    KeyCase{"month_zero", 20250001, QDate(2024, 12, 1)},
                    KeyCase{"last_day_of_year", 20251231, QDate(2025, 12, 31)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dates, DayKeysRoundTripAndOrderLikeDays)
{
    // Each run of 460 days crosses two Februaries and at least one year end. The starts bring in
    // 2000, a leap year, and 2100, which is not one although it divides by four.
    for (const QDate first : {QDate(1999, 12, 1), QDate(2024, 1, 1), QDate(2099, 12, 1)}) {
        // Below the key of every day in these runs, so the first comparison passes; after that
        // each day must have a larger key than the day before.
        int previous = 0;
        for (QDate day = first; day < first.addDays(460); day = day.addDays(1)) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            const int key = dayKey(day);
            EXPECT_EQ(fromDayKey(key), day);
            EXPECT_EQ(dayKey(fromDayKey(key)), key);
            EXPECT_GT(key, previous);
            previous = key;
        }
    }
}

TEST(Dates, TodayIsTheLocalCalendarDay)
{
    // Midnight may pass between the calls, so the date is read on both sides of today() and either
    // one is accepted.
    const QDate before = QDateTime::currentDateTime().date();
    const QDate day = today();
    const QDate after = QDateTime::currentDateTime().date();
    EXPECT_TRUE(day == before || day == after);
}

TEST(Dates, TodayFollowsTheToolkitClockAcrossLocalMidnight)
{
    // today() takes no clock argument: constructing the fake is enough to redirect it. One minute
    // after 23:59 is 00:00 on the 8th, the first moment of the new day.
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));
    EXPECT_EQ(today(), QDate(2025, 3, 7));
    clock.advance(std::chrono::minutes(1));
    EXPECT_EQ(today(), QDate(2025, 3, 8));
}

struct MonthsCase {
    const char *name;
    QDate date;
    // May be negative or zero, and may exceed twelve.
    int months;
    QDate expected;
};

class AddMonths : public testing::TestWithParam<MonthsCase> {};

TEST_P(AddMonths, ClampsToTheTargetMonth)
{
    EXPECT_EQ(addMonths(GetParam().date, GetParam().months), GetParam().expected);
}

// The day is kept unless the target month is too short. From 31 May 2025, 15 months back is
// February 2024, a leap month, so the day becomes 29. The clamp loses the original day: 31 January
// plus one month gives 28 February, and a month back from there would not return to the 31st.
INSTANTIATE_TEST_SUITE_P(
    Dates, AddMonths,
    testing::Values(MonthsCase{"end_of_january", QDate(2025, 1, 31), 1, QDate(2025, 2, 28)},
                    MonthsCase{"end_of_january_leap_year", QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
                    MonthsCase{"back_from_end_of_march", QDate(2025, 3, 31), -1, QDate(2025, 2, 28)},
                    MonthsCase{"back_from_end_of_march_leap_year", QDate(2024, 3, 31), -1, QDate(2024, 2, 29)},
                    MonthsCase{"leap_day_plus_a_year", QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
                    MonthsCase{"into_next_year", QDate(2025, 11, 15), 3, QDate(2026, 2, 15)},
                    MonthsCase{"into_previous_year", QDate(2025, 3, 15), -3, QDate(2024, 12, 15)},
                    MonthsCase{"more_than_a_year_back", QDate(2025, 1, 15), -13, QDate(2023, 12, 15)},
                    MonthsCase{"december_end_forward", QDate(2025, 12, 31), 1, QDate(2026, 1, 31)},
                    MonthsCase{"back_onto_leap_day", QDate(2025, 5, 31), -15, QDate(2024, 2, 29)},
                    MonthsCase{"zero_months", QDate(2025, 3, 15), 0, QDate(2025, 3, 15)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dates, EndOfMonthIsTheLastDay)
{
    for (QDate day(2024, 2, 1); day.month() == 2; day = day.addDays(1))
        EXPECT_EQ(endOfMonth(day), QDate(2024, 2, 29)) << day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(endOfMonth(QDate(2025, 2, 10)), QDate(2025, 2, 28));
    // Century years are leap years only when 400 divides them, so 2100 ends February on the 28th
    // and 2000 on the 29th.
    EXPECT_EQ(endOfMonth(QDate(2100, 2, 10)), QDate(2100, 2, 28));
    EXPECT_EQ(endOfMonth(QDate(2000, 2, 10)), QDate(2000, 2, 29));
    EXPECT_EQ(endOfMonth(QDate(2025, 12, 1)), QDate(2025, 12, 31));
    EXPECT_EQ(endOfMonth(QDate(2025, 4, 30)), QDate(2025, 4, 30));
}

// Both start and end belong to the fiscal year; startMonth counts from 1 for January.
struct FiscalCase {
    const char *name;
    QDate date;
    int startMonth;
    QDate start;
    QDate end;
};

class FiscalYearOf : public testing::TestWithParam<FiscalCase> {};

TEST_P(FiscalYearOf, FindsTheYearThatHoldsTheDate)
{
    const FiscalCase &row = GetParam();
    EXPECT_EQ(fiscalYearOf(row.date, row.startMonth), DateSpan(row.start, row.end));
}

// A date before the start month belongs to the year that began in the previous calendar year: 15
// March 2025 with start month 4 falls in 1 April 2024 to 31 March 2025.
INSTANTIATE_TEST_SUITE_P(
    Dates, FiscalYearOf,
    testing::Values(
        FiscalCase{"last_day_of_april_year", QDate(2025, 3, 31), 4, QDate(2024, 4, 1), QDate(2025, 3, 31)},
        FiscalCase{"first_day_of_april_year", QDate(2025, 4, 1), 4, QDate(2025, 4, 1), QDate(2026, 3, 31)},
        FiscalCase{"mid_march_in_april_year", QDate(2025, 3, 15), 4, QDate(2024, 4, 1), QDate(2025, 3, 31)},
        FiscalCase{"calendar_year", QDate(2025, 7, 15), 1, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        FiscalCase{"calendar_year_first_day", QDate(2025, 1, 1), 1, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        FiscalCase{"calendar_year_last_day", QDate(2025, 12, 31), 1, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        FiscalCase{"december_year_before_start", QDate(2025, 11, 30), 12, QDate(2024, 12, 1), QDate(2025, 11, 30)},
        FiscalCase{"december_year_on_start", QDate(2025, 12, 1), 12, QDate(2025, 12, 1), QDate(2026, 11, 30)},
        FiscalCase{"march_year_ends_in_leap_february", QDate(2023, 6, 1), 3, QDate(2023, 3, 1), QDate(2024, 2, 29)},
        // 31 March 2024 is a clock change in much of Europe, 1 November 2026 one in New York:
        // days are counted as calendar days, so neither end moves.
        FiscalCase{"ends_on_a_clock_change", QDate(2024, 3, 31), 4, QDate(2023, 4, 1), QDate(2024, 3, 31)},
        FiscalCase{"starts_on_a_clock_change", QDate(2026, 11, 1), 11, QDate(2026, 11, 1), QDate(2027, 10, 31)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dates, FiscalYearBeginsOnTheFirstOfTheStartMonth)
{
    // The year given is the one in which the fiscal year starts: 2024 with start month 3 ends in
    // February 2025, hence on the 28th.
    EXPECT_EQ(fiscalYear(2025, 1), DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)));
    EXPECT_EQ(fiscalYear(2024, 4), DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(fiscalYear(2024, 3), DateSpan(QDate(2024, 3, 1), QDate(2025, 2, 28)));
    EXPECT_EQ(fiscalYear(2025, 4).startKey(), 20250401);
    EXPECT_EQ(fiscalYear(2025, 4).endKey(), 20260331);
}

struct ExtremeCase {
    const char *name;
    QDate date;
    int key;
};

class DayKeyOfExtremeYears : public testing::TestWithParam<ExtremeCase> {};

TEST_P(DayKeyOfExtremeYears, IsHeldWhereItStillFits)
{
    EXPECT_EQ(dayKey(GetParam().date), GetParam().key);
}

// Year 300000 times 10000 would be 3,000,000,000, above the 2,147,483,647 that a 32-bit int holds.
// The year is held at 214747 either side of zero, while month and day are still added: -2147470000
// + 615 gives -2147469385.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayKeyOfExtremeYears,
    testing::Values(ExtremeCase{"last_year_that_fits", QDate(214747, 12, 31), 2147471231},
                    ExtremeCase{"issue_17_year_past_the_key_range", QDate(300000, 6, 15), 2147470615},
                    ExtremeCase{"issue_17_far_negative_year", QDate(-300000, 6, 15), -2147469385}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Dates, MonthArithmeticAtTheEndsOfTheCalendarIsDefined)
{
    // The first and last days QDate holds.
    for (const QDate edge : {QDate::fromJulianDay(Q_INT64_C(784354017364)), QDate::fromJulianDay(Q_INT64_C(-784350574879))}) {
        ASSERT_TRUE(edge.isValid());
        SCOPED_TRACE(edge.toString(Qt::ISODate).toStdString());
        // A hundred years beyond the edge may give an invalid date, but never one that wrapped
        // round to the wrong side. The two calls with discarded results only have to return.
        const QDate later = addMonths(edge, 1200);
        EXPECT_TRUE(!later.isValid() || later > edge);
        const QDate earlier = addMonths(edge, -1200);
        EXPECT_TRUE(!earlier.isValid() || earlier < edge);
        (void)calendarDate(edge.year(), 13, 40);
        (void)fromDayKey(dayKey(edge));
    }
    // Month 13 carries into the next year, which an int at its maximum cannot hold; the answer
    // must be an invalid date.
    EXPECT_FALSE(calendarDate(std::numeric_limits<int>::max(), 13, 1).isValid());
}

} // namespace
} // namespace oz::accounting
