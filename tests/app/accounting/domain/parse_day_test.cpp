/*
 * Checks how typed text is read as a date in day-first, month-first and year-first formats. Three
 * tables, one for each format, run through the same body, which compares the whole outcome: either
 * a day or the exact message shown for text that cannot be read. The year for text without one is
 * passed in as a constant, so the tables do not depend on the clock. One last test leaves it out
 * and expects the current year.
 */
#include "accounting/src/domain/parse_day.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Handed to parseDay as the year to assume, and used in the expected days of rows whose text has
// none.
constexpr int kYear = 2025;

DayParse on(int year, int month, int day)
{
    return DayParse::of(QDate(year, month, day));
}

// Builds a failed outcome. The messages are UTF-16 literals because they contain an en dash.
DayParse says(const char16_t *message)
{
    return DayParse::error(QString::fromUtf16(message));
}

struct DayParseCase {
    const char *name;
    // Settles the order in which parts and bare digits are read, and also the pattern named in the
    // error messages.
    DayFormat format;
    const char16_t *text;
    // Holds a day or a message, so a row that fails for the wrong reason does not pass.
    DayParse expected;
};

class ParseDay : public testing::TestWithParam<DayParseCase> {};

TEST_P(ParseDay, ReadsTheDayOrSaysWhyNot)
{
    const DayParseCase &row = GetParam();
    EXPECT_EQ(parseDay(QString::fromUtf16(row.text), row.format, kYear), row.expected);
}

// "Not a date" is for text whose shape cannot be read, such as "1" or "7/3/abc". "Not a real date"
// is for parts that were recognised but give no day within range, such as 31/4/2025 or "Mar 2025".
const DayParse kEnter = says(u"Enter a date");
const DayParse kNotDmy = says(u"Not a date \u2013 use DD/MM/YYYY");
const DayParse kNotRealDmy = says(u"Not a real date \u2013 use DD/MM/YYYY");
const DayParse kNotRealMdy = says(u"Not a real date \u2013 use MM/DD/YYYY");
const DayParse kNotRealIso = says(u"Not a real date \u2013 use YYYY-MM-DD");

// Bare digits are first read with two-digit days and months. Only if that fails are shorter parts
// tried: "1125" has no month 25, so it becomes 1/1/25. "123" can only be 12 March, as there is no
// month 23, but "111" could be 1 November or 11 January and is refused. "20250307" fails as day
// first and is then read year first. Month names need at least three letters, since "ju" and "ma"
// each fit two months. Two-digit years fall in 2000 to 2099, and full years must lie between 1900
// and 2100.
INSTANTIATE_TEST_SUITE_P(
    DayFirst, ParseDay,
    testing::Values(
        DayParseCase{"slashes", DayFormat::dmy, u"7/3/2025", on(2025, 3, 7)},
        DayParseCase{"dashes_padded", DayFormat::dmy, u"07-03-2025", on(2025, 3, 7)},
        DayParseCase{"points_short_year", DayFormat::dmy, u"7.3.25", on(2025, 3, 7)},
        DayParseCase{"spaces_short_year", DayFormat::dmy, u"7 3 25", on(2025, 3, 7)},
        DayParseCase{"commas_and_blanks", DayFormat::dmy, u"  7, 3 / 2025 ", on(2025, 3, 7)},
        DayParseCase{"no_year", DayFormat::dmy, u"7/3", on(kYear, 3, 7)},
        DayParseCase{"year_first_in_any_format", DayFormat::dmy, u"2025/3/7", on(2025, 3, 7)},
        DayParseCase{"strict_four_digits", DayFormat::dmy, u"0703", on(kYear, 3, 7)},
        DayParseCase{"strict_six_digits", DayFormat::dmy, u"070325", on(2025, 3, 7)},
        DayParseCase{"strict_eight_digits", DayFormat::dmy, u"07032025", on(2025, 3, 7)},
        // Also 1 February 2012 by a loose reading; the strict reading wins.
        DayParseCase{"strict_wins_over_loose", DayFormat::dmy, u"1212", on(kYear, 12, 12)},
        DayParseCase{"year_first_fallback", DayFormat::dmy, u"20250307", on(2025, 3, 7)},
        DayParseCase{"two_digits", DayFormat::dmy, u"73", on(kYear, 3, 7)},
        DayParseCase{"three_digits_one_reading", DayFormat::dmy, u"123", on(kYear, 3, 12)},
        DayParseCase{"three_digits_two_readings", DayFormat::dmy, u"111",
                  says(u"Could mean more than one date \u2013 type it as DD/MM/YYYY")},
        DayParseCase{"loose_reading_with_short_year", DayFormat::dmy, u"1125", on(2025, 1, 1)},
        DayParseCase{"digits_of_no_day", DayFormat::dmy, u"00", kNotRealDmy},
        DayParseCase{"thirty_first_of_april", DayFormat::dmy, u"31/4/2025", kNotRealDmy},
        DayParseCase{"leap_day", DayFormat::dmy, u"29/2/2024", on(2024, 2, 29)},
        DayParseCase{"leap_day_of_common_year", DayFormat::dmy, u"29/2/2025", kNotRealDmy},
        DayParseCase{"month_thirteen", DayFormat::dmy, u"12/13/2025", kNotRealDmy},
        DayParseCase{"too_many_parts", DayFormat::dmy, u"1/2/3/4", says(u"Too many parts \u2013 use DD/MM/YYYY")},
        DayParseCase{"letters_in_a_part", DayFormat::dmy, u"7/3/abc", kNotDmy},
        DayParseCase{"one_digit", DayFormat::dmy, u"1", kNotDmy},
        DayParseCase{"nine_digits", DayFormat::dmy, u"123456789", kNotDmy},
        DayParseCase{"ordinal_suffix_beside_month", DayFormat::dmy, u"7th March", kNotRealDmy},
        DayParseCase{"word_alone", DayFormat::dmy, u"March", kNotDmy},
        DayParseCase{"month_name_after_day", DayFormat::dmy, u"7 mar", on(kYear, 3, 7)},
        DayParseCase{"month_name_before_day", DayFormat::dmy, u"Mar 7", on(kYear, 3, 7)},
        DayParseCase{"month_name_short_year", DayFormat::dmy, u"7 March 25", on(2025, 3, 7)},
        DayParseCase{"month_name_long_year", DayFormat::dmy, u"March 7 2025", on(2025, 3, 7)},
        DayParseCase{"month_name_year_first", DayFormat::dmy, u"2025 Mar 7", on(2025, 3, 7)},
        DayParseCase{"month_name_upper_case", DayFormat::dmy, u"7 MARCH 2025", on(2025, 3, 7)},
        DayParseCase{"month_name_sept", DayFormat::dmy, u"7 sept 2025", on(2025, 9, 7)},
        DayParseCase{"month_name_jun", DayFormat::dmy, u"7 jun 2025", on(2025, 6, 7)},
        DayParseCase{"month_name_too_short", DayFormat::dmy, u"7 ju 2025", kNotDmy},
        DayParseCase{"month_name_ma_too_short", DayFormat::dmy, u"7 ma", kNotDmy},
        DayParseCase{"month_and_year_only", DayFormat::dmy, u"Mar 2025", kNotRealDmy},
        DayParseCase{"not_a_month_name", DayFormat::dmy, u"7 Smarch 2025", kNotDmy},
        DayParseCase{"month_name_long_digits", DayFormat::dmy, u"7 Mar 20255", kNotRealDmy},
        DayParseCase{"two_month_names", DayFormat::dmy, u"7 Mar Apr", kNotRealDmy},
        DayParseCase{"year_and_month", DayFormat::dmy, u"2025-03", kNotRealDmy},
        DayParseCase{"three_digit_year", DayFormat::dmy, u"7/3/202", kNotRealDmy},
        DayParseCase{"year_before_range", DayFormat::dmy, u"1/1/1899", kNotRealDmy},
        DayParseCase{"year_after_range", DayFormat::dmy, u"1/1/2101", kNotRealDmy},
        DayParseCase{"first_year_of_range", DayFormat::dmy, u"1/1/1900", on(1900, 1, 1)},
        DayParseCase{"last_day_of_range", DayFormat::dmy, u"31/12/2100", on(2100, 12, 31)},
        DayParseCase{"short_year_zero", DayFormat::dmy, u"1/1/00", on(2000, 1, 1)},
        DayParseCase{"short_year_ninety_nine", DayFormat::dmy, u"1/1/99", on(2099, 1, 1)},
        DayParseCase{"year_first_invalid", DayFormat::dmy, u"2025-02-30", kNotRealDmy},
        DayParseCase{"year_first_huge_part", DayFormat::dmy, u"2025-99999999999-1", kNotRealDmy},
        DayParseCase{"empty", DayFormat::dmy, u"", kEnter},
        DayParseCase{"blank", DayFormat::dmy, u"   ", kEnter}),
    [](const auto &info) { return std::string(info.param.name); });

// The same digits now put the month first: "0307" is 7 March, and "111" could be 11 January or 1
// November. "13/1/2025" is refused and not swapped into 13 January, so a slip in the order is
// reported instead of guessed at. "20250307" still falls back to year first because there is no
// month 20.
INSTANTIATE_TEST_SUITE_P(
    MonthFirst, ParseDay,
    testing::Values(DayParseCase{"slashes", DayFormat::mdy, u"3/7/2025", on(2025, 3, 7)},
                    DayParseCase{"strict_four_digits", DayFormat::mdy, u"0307", on(kYear, 3, 7)},
                    DayParseCase{"year_first_fallback", DayFormat::mdy, u"20250307", on(2025, 3, 7)},
                    DayParseCase{"month_name", DayFormat::mdy, u"Mar 7", on(kYear, 3, 7)},
                    DayParseCase{"no_year", DayFormat::mdy, u"12/31", on(kYear, 12, 31)},
                    DayParseCase{"month_thirteen", DayFormat::mdy, u"13/1/2025", kNotRealMdy},
                    DayParseCase{"three_digits_two_readings", DayFormat::mdy, u"111",
                              says(u"Could mean more than one date \u2013 type it as MM/DD/YYYY")}),
    [](const auto &info) { return std::string(info.param.name); });

// Three separated parts need the full year in front. "07-03-25" could be read as 25 March 2007,
// but it gets the message about putting the year first, just like "07-03-2025". Without separators
// a short year is accepted, so "250307" is 7 March 2025. Two parts, or four digits, are month and
// day in the assumed year.
INSTANTIATE_TEST_SUITE_P(
    YearFirst, ParseDay,
    testing::Values(DayParseCase{"dashes", DayFormat::iso, u"2025-03-07", on(2025, 3, 7)},
                    DayParseCase{"eight_digits", DayFormat::iso, u"20250307", on(2025, 3, 7)},
                    DayParseCase{"six_digits_short_year_first", DayFormat::iso, u"250307", on(2025, 3, 7)},
                    DayParseCase{"month_and_day", DayFormat::iso, u"03-07", on(kYear, 3, 7)},
                    DayParseCase{"four_digits_month_and_day", DayFormat::iso, u"0307", on(kYear, 3, 7)},
                    DayParseCase{"year_last", DayFormat::iso, u"07-03-2025", says(u"Put the year first \u2013 YYYY-MM-DD")},
                    DayParseCase{"short_year_last", DayFormat::iso, u"07-03-25", says(u"Put the year first \u2013 YYYY-MM-DD")},
                    DayParseCase{"month_thirteen", DayFormat::iso, u"2025-13-01", kNotRealIso},
                    DayParseCase{"eight_digits_no_fallback", DayFormat::iso, u"20251307", kNotRealIso},
                    DayParseCase{"letters", DayFormat::iso, u"2025-03-xx", says(u"Not a date \u2013 use YYYY-MM-DD")}),
    [](const auto &info) { return std::string(info.param.name); });

// Calls parseDay without its third argument, so the year comes from the system date and the
// expected day must be built from it too.
TEST(ParseDay, DayWithoutYearFallsInThisYear)
{
    EXPECT_EQ(parseDay(QStringLiteral("7/3"), DayFormat::dmy), on(QDate::currentDate().year(), 3, 7));
}

} // namespace
} // namespace oz::accounting
