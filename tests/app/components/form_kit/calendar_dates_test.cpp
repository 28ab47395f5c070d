/*
 * Tables of cases check how a month is laid out in weeks that start on Monday and which typed
 * texts count as dates; a last test checks that dates are written in English under another default
 * locale. Each row's name becomes part of a test name, so it must be unique in its table and hold
 * letters, digits and underscores.
 */
#include "components/form_kit/calendar_dates.h"
#include "components/form_kit/month_grid.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

struct GridCase {
    const char *name;
    QDate month;
    int leadingBlanks;
    int days;
    int trailingBlanks;
    int rows;
};

class MonthGridCases : public testing::TestWithParam<GridCase> {};

TEST_P(MonthGridCases, StartsOnMondayAndFillsTheLastWeek)
{
    const GridCase &row = GetParam();
    const MonthGrid grid = monthGrid(row.month);
    EXPECT_EQ(grid.leadingBlanks, row.leadingBlanks);
    EXPECT_EQ(grid.days, row.days);
    EXPECT_EQ(grid.trailingBlanks, row.trailingBlanks);
    EXPECT_EQ(grid.rows(), row.rows);
    // dayAt() counts cells from zero, blanks included. In March 2025 cell 5 is day 1, cell 35 is
    // day 31, and the blank cells 4 and 36 give 0.
    EXPECT_EQ(grid.dayAt(row.leadingBlanks), 1);
    EXPECT_EQ(grid.dayAt(row.leadingBlanks + row.days - 1), row.days);
    if (row.leadingBlanks > 0) {
        EXPECT_EQ(grid.dayAt(row.leadingBlanks - 1), 0);
    }
    if (row.trailingBlanks > 0) {
        EXPECT_EQ(grid.dayAt(row.leadingBlanks + row.days), 0);
    }
}

// Blanks and days fill whole weeks: 5 + 31 + 6 is 42 cells, six rows. The day within the month has
// no effect: 17 March lays out all of March.
INSTANTIATE_TEST_SUITE_P(
    Calendar, MonthGridCases,
    testing::Values(GridCase{"march_2025_starts_on_saturday", QDate(2025, 3, 17), 5, 31, 6, 6},
                    GridCase{"february_2026_starts_on_sunday", QDate(2026, 2, 1), 6, 28, 1, 5},
                    GridCase{"february_2027_starts_on_monday", QDate(2027, 2, 28), 0, 28, 0, 4},
                    GridCase{"leap_february_2028", QDate(2028, 2, 10), 1, 29, 5, 5}),
    [](const auto &info) { return std::string(info.param.name); });

struct TypedCase {
    const char *name;
    QString text;
    std::optional<QDate> day;
};

class TypedDates : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedDates, ParseOrNot)
{
    EXPECT_EQ(parseTypedDate(GetParam().text), GetParam().day);
}

// Out-of-range numbers carry over: month 0 of 2025 is December 2024, and day 0 of that is 30
// November.
INSTANTIATE_TEST_SUITE_P(
    Calendar, TypedDates,
    testing::Values(TypedCase{"name_without_comma", "Jan 5 2025", QDate(2025, 1, 5)},
                    TypedCase{"capitals_and_leading_zero", "JAN 05, 2025", QDate(2025, 1, 5)},
                    TypedCase{"lower_case", "jan 15 2025", QDate(2025, 1, 15)},
                    TypedCase{"full_month_name", "January 5, 2025", std::nullopt},
                    TypedCase{"trailing_text", "Jun 5, 2025x", std::nullopt},
                    TypedCase{"not_a_month", "Foo 5, 2025", std::nullopt},
                    TypedCase{"numeric_month_first", "2/3/2025", QDate(2025, 2, 3)},
                    TypedCase{"day_past_month_end_rolls_over", "Feb 30, 2025", QDate(2025, 3, 2)},
                    TypedCase{"month_13_rolls_into_next_year", "13/1/2025", QDate(2026, 1, 1)},
                    TypedCase{"day_and_month_zero_roll_back", "0/0/2025", QDate(2024, 11, 30)},
                    TypedCase{"two_digit_year", "2/3/25", std::nullopt},
                    TypedCase{"iso", "2025-02-03", std::nullopt},
                    TypedCase{"empty", "", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalendarTexts, WriteEnglishMonthsWhateverTheLocale)
{
    // The default locale is shared by the process, so it is put back at the end. The checks are
    // EXPECTs, which let the test run on to that line.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(shortDateText(QDate(2025, 1, 5)), "Jan 5, 2025");
    EXPECT_EQ(dayFirstDateText(QDate(2025, 3, 5)), "5 Mar 2025");
    EXPECT_EQ(monthTitle(QDate(2025, 1, 1)), "January 2025");
    QLocale::setDefault(previous);
}

} // namespace
} // namespace oz::test
