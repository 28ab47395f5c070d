/*
 * Checks how single days, spans and whole-month periods are written. formatDay and formatSpan
 * follow a process-wide day format, which a scoped guard changes and restores so that tests don't
 * affect one another. formatPeriod names months when a span runs from the first of a month to the
 * last day of a month, and otherwise writes both days as formatSpan does.
 */
#include "accounting/src/domain/day_text.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Sets the process-wide day format for one test and puts the previous one back.
class CurrentDayFormat final
{
public:
    // The initializer saves the current format before the body replaces it.
    explicit CurrentDayFormat(DayFormat format) : m_previous(currentDayFormat()) { setCurrentDayFormat(format); }
    ~CurrentDayFormat() { setCurrentDayFormat(m_previous); }
    // A copy would restore the old format a second time, possibly while another guard is in force.
    CurrentDayFormat(const CurrentDayFormat &) = delete;
    CurrentDayFormat &operator=(const CurrentDayFormat &) = delete;

private:
    DayFormat m_previous;
};

TEST(DayText, WritesDaysInTheCurrentFormat)
{
    // Holds as long as no earlier test in the process leaves another format set.
    EXPECT_EQ(currentDayFormat(), DayFormat::dmy);
    const QDate day(2025, 3, 7);
    EXPECT_EQ(formatDay(day), QStringLiteral("07/03/2025"));
    {
        const CurrentDayFormat iso(DayFormat::iso);
        EXPECT_EQ(formatDay(day), QStringLiteral("2025-03-07"));
    }
    const CurrentDayFormat mdy(DayFormat::mdy);
    EXPECT_EQ(formatDay(day), QStringLiteral("03/07/2025"));
}

TEST(DayText, WritesSpansWithAnEnDash)
{
    const DateSpan span(QDate(2025, 3, 7), QDate(2025, 3, 20));
    EXPECT_EQ(formatSpan(span), QStringLiteral("07/03/2025 \u2013 20/03/2025"));
    const CurrentDayFormat iso(DayFormat::iso);
    EXPECT_EQ(formatSpan(span), QStringLiteral("2025-03-07 \u2013 2025-03-20"));
}

struct PeriodCase {
    const char *name;
    DateSpan span;
    QString expected;
};

class FormatPeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(FormatPeriod, NamesWholeMonths)
{
    EXPECT_EQ(formatPeriod(GetParam().span), GetParam().expected);
}

// The year is written once when both ends share it, as in Jan–Mar 2025, and twice across a year
// end. 2024 is a leap year, so 1 to 29 February is a whole month but 1 to 28 February is written
// as two days.
INSTANTIATE_TEST_SUITE_P(
    DayText, FormatPeriod,
    testing::Values(
        PeriodCase{"one_month", DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 31)), QStringLiteral("Mar 2025")},
        PeriodCase{"quarter", DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31)), QStringLiteral("Jan\u2013Mar 2025")},
        PeriodCase{"across_years", DateSpan(QDate(2024, 11, 1), QDate(2025, 1, 31)),
                   QStringLiteral("Nov 2024\u2013Jan 2025")},
        PeriodCase{"whole_year", DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)), QStringLiteral("Jan\u2013Dec 2025")},
        PeriodCase{"leap_february", DateSpan(QDate(2024, 2, 1), QDate(2024, 2, 29)), QStringLiteral("Feb 2024")},
        PeriodCase{"february_short_of_leap_day", DateSpan(QDate(2024, 2, 1), QDate(2024, 2, 28)),
                   QStringLiteral("01/02/2024 \u2013 28/02/2024")},
        PeriodCase{"ends_before_month_end", DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 30)),
                   QStringLiteral("01/03/2025 \u2013 30/03/2025")},
        PeriodCase{"starts_after_first", DateSpan(QDate(2025, 3, 2), QDate(2025, 3, 31)),
                   QStringLiteral("02/03/2025 \u2013 31/03/2025")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting
