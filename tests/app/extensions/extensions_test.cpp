/*
 * Checks the small helpers that turn colours, times, durations, numbers and names into display
 * text, along with address checks and a list search. Most tests are tables of inputs and exact
 * expected texts, blanks included. Those that depend on the present hold a FakeClock for their
 * whole body, since the helpers compare against the current time.
 */
#include "core/models/color_hex.h"
#include "core/wire/date_time_format.h"
#include "core/wire/duration_format.h"
#include "extensions/email.h"
#include "extensions/fmt_num.h"
#include "extensions/list_extension.h"
#include "extensions/string_extension.h"
#include "core/models/username_essentials.h"
#include "toolkit/async/fake_clock.h"


#include <gtest/gtest.h>

namespace oz {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(HexColorExtension, ReadsSixOrEightDigits)
{
    struct Row {
        const char *text;
        std::optional<QRgb> expected;
    };
    // Six digits get full opacity, FF; with eight, the first two are the opacity, so 8010B981 is
    // half transparent. One leading # may be there or not, but a second one counts as a wrong
    // digit.
    for (const Row &row : {Row{"#10B981", 0xFF10B981}, Row{"10B981", 0xFF10B981}, Row{"#8010B981", 0x8010B981},
                           Row{"#FFF", std::nullopt}, Row{"zzzzzz", std::nullopt}, Row{"", std::nullopt},
                           Row{"##10B981", std::nullopt}}) {
        SCOPED_TRACE(row.text);
        const std::optional<RecordColor> color = HexColorExtension::toColor(row.text);
        // Compared as plain numbers, so that "no colour" and a colour fit in the same check.
        EXPECT_EQ(color ? std::optional<QRgb>(color->rgba()) : std::nullopt, row.expected);
    }
    EXPECT_EQ(ColorHexExtension::toHex(RecordColor::fromRgb(16, 185, 129)), "#10B981");
    // The opacity, here zero, is left out of the text, and small parts keep their leading zeros.
    EXPECT_EQ(ColorHexExtension::toHex(RecordColor(0x00000102)), "#000102");
}

TEST(EventAgo, RoundsToTheUsualSteps)
{
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    const DateTime now = DateTime::now();
    struct Row {
        const char *name;
        std::chrono::seconds ago;
        const char *expected;
    };
    // Below an hour the age goes to the nearest five minutes: 7 gives 5, 9 gives 10, and 54 gives
    // 55, which reads "an hour ago". From an hour on it goes to the nearest quarter: 1:25 gives
    // 1:30, and 1:53 carries over into 2 hours. A negative age is an event still to come.
    for (const Row &row : {Row{"four_minutes", minutes(4), "Just now"}, Row{"seven_minutes", minutes(7), "5 minutes ago"},
                           Row{"nine_minutes", minutes(9), "10 minutes ago"},
                           Row{"twelve_minutes", minutes(12), "10 minutes ago"},
                           Row{"fifty_two_minutes", minutes(52), "50 minutes ago"},
                           Row{"fifty_four_minutes", minutes(54), "an hour ago"},
                           Row{"sixty_minutes", minutes(60), "1hr ago"},
                           Row{"one_hour_25", hours(1) + minutes(25), "1hr 30mins ago"},
                           Row{"one_hour_53", hours(1) + minutes(53), "2hrs ago"},
                           Row{"two_hours_10", hours(2) + minutes(10), "2hrs 15mins ago"},
                           Row{"three_hours_40", hours(3) + minutes(40), "3hrs 45mins ago"},
                           Row{"three_minutes_ahead", -minutes(3), "Happening soon"},
                           Row{"twenty_minutes_ahead", -(minutes(20) + seconds(30)), "In 20 minutes"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EventAgo::eventAgo(now - row.ago), row.expected);
    }
}

TEST(CustomDurationFormatting, KeepsBothBlanks)
{
    struct Row {
        std::chrono::seconds duration;
        const char *expected;
    };
    // The text is an hour part, a blank and a rest. With hours, the rest is the minutes and
    // seconds are dropped, so 1h 30s gives "1h" and two blanks; without hours the blank leads and
    // seconds take two digits. Trimming the result would break these expectations.
    for (const Row &row : {Row{hours(2) + minutes(5), "2h 5m "}, Row{hours(2), "2h  "}, Row{minutes(4) + seconds(7), " 4m 07s"},
                           Row{seconds(0), " 0m 00s"}, Row{hours(1) + seconds(30), "1h  "}}) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(CustomDurationFormatting::formatTime(row.duration), row.expected);
    }
}

TEST(CustomDateTimeFormatting, NamesTodayAndTomorrow)
{
    // The clock stands at nine on 5 March, so the 5th is today and the 6th tomorrow. The named day
    // depends on the date alone: 09:05 the next morning is already "Tomorrow".
    const tk::FakeClock clock(DateTime::local({2024, 3, 5, 9}).toQDateTime());
    EXPECT_EQ(CustomDateTimeFormatting::formatDisplay(std::nullopt), std::nullopt);
    EXPECT_EQ(CustomDateTimeFormatting::formatDisplay(DateTime::local({2024, 3, 5, 14, 30})), QString("Today 02:30 PM"));
    EXPECT_EQ(CustomDateTimeFormatting::formatDisplay(DateTime::local({2024, 3, 6, 9, 5})), QString("Tomorrow 09:05 AM"));
    // Midnight is written as 12 on the twelve-hour clock, not 00.
    EXPECT_EQ(CustomDateTimeFormatting::formatDisplay(DateTime::local({2024, 3, 15, 0, 0})), QString("Mar 15, 12:00 AM"));
}

TEST(CalendarTexts, TheLocalDayHasNoLeadingZeroAndIsTakenOnTheLocalClock)
{
    EXPECT_EQ(localMonthDayYear(DateTime::local({2026, 12, 10, 9, 0})), QString("Dec 10, 2026"));
    EXPECT_EQ(localMonthDayYear(DateTime::local({2025, 3, 5})), QString("Mar 5, 2025"));
    // Two in the morning in UTC is the evening before in New York, the tests' zone.
    EXPECT_EQ(localMonthDayYear(DateTime::utc({2027, 1, 1, 2, 0})), QString("Dec 31, 2026"));
}

TEST(CalendarTexts, WriteTheMonthDayAndYearOnTheValuesOwnClock)
{
    EXPECT_EQ(monthDayYear(DateTime::local({2025, 3, 5, 23, 59})), QString("Mar 05, 2025"));
    // Midnight in UTC is still 30 December in New York, so this fails if the value is first
    // converted to local time. The day is also padded here, "Mar 05", where localMonthDayYear
    // gives "Mar 5".
    EXPECT_EQ(monthDayYear(DateTime::utc({2025, 12, 31})), QString("Dec 31, 2025"));
    EXPECT_EQ(monthDayYearTime(DateTime::local({2025, 3, 5, 14, 30})), QString("Mar 05, 2025 14:30"));
    EXPECT_EQ(monthDayYearTime(DateTime::local({2025, 3, 5, 9, 5})), QString("Mar 05, 2025 09:05"));
    EXPECT_EQ(monthDayYearDotTime(DateTime::utc({2025, 3, 5, 9, 5})), QString("Mar 05, 2025 · 09:05"));
    EXPECT_EQ(monthDayTime(DateTime::local({2025, 12, 31, 23, 59})), QString("Dec 31, 23:59"));
}

TEST(ShortestDecimalText, WholeValuesEndInPointZero)
{
    struct Row {
        double value;
        const char *expected;
    };
    // The digits are the fewest that read back as the same double, which for 0.1 + 0.2 takes
    // seventeen. A value written with an exponent gets no ".0".
    for (const Row &row : {Row{12, "12.0"}, Row{2.5, "2.5"}, Row{0, "0.0"}, Row{-3, "-3.0"}, Row{0.1 + 0.2, "0.30000000000000004"},
                           Row{1e21, "1e+21"}}) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(shortestDecimalText(row.value), QString(row.expected));
    }
}

TEST(StringExtension, CapitalizeUpperCasesOnlyTheFirstUnit)
{
    struct Row {
        QString text;
        QString expected;
    };
    // The upper case of ß is two letters, so the result can be longer than the input. Letters
    // after the first stay as they are, and a leading blank is not skipped to find one.
    for (const Row &row : {Row{"maintenance", "Maintenance"}, Row{"available", "Available"}, Row{"a", "A"},
                           Row{QString::fromUtf8("\u00DF"), "SS"}, Row{QString::fromUtf8("\u00DFx"), "SSx"}, Row{"9x", "9x"},
                           Row{" ab", " ab"}, Row{"Ab", "Ab"}, Row{"a-b", "A-b"}, Row{"", ""}}) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(capitalize(row.text), row.expected);
    }
}

TEST(EmailStringExtension, ChecksAddresses)
{
    EXPECT_TRUE(EmailStringExtension::isEmail("a@b.test"));
    // Exactly one @ is needed: two fail here, and none fails below.
    EXPECT_FALSE(EmailStringExtension::isEmail("a@b@c"));
    EXPECT_FALSE(EmailStringExtension::isEmail("ab.test"));
    // Private means not at a public mail provider, and the domain is matched whatever its case.
    EXPECT_FALSE(EmailStringExtension::isPrivateEmail("Ann@GMAIL.COM"));
    EXPECT_TRUE(EmailStringExtension::isPrivateEmail("ann@acme.test"));
}

TEST(UsernameEssentials, AtMostFourInitials)
{
    // The fifth word is left out.
    EXPECT_EQ(UsernameEssentials::initials("ab cd ef gh ij"), "ACEG");
    EXPECT_EQ(UsernameEssentials::initials("ab"), "A");
    // Leading and doubled blanks make no empty words, so they use up none of the four places.
    EXPECT_EQ(UsernameEssentials::initials("  ab  cd "), "AC");
    EXPECT_EQ(UsernameEssentials::initials(""), "");
}

TEST(ListFirstWhereOrNull, FindsOrAnswersNone)
{
    const std::vector<int> list{1, 4, 6};
    // Both 4 and 6 match; the earlier one is the answer.
    EXPECT_EQ(ListFirstWhereOrNull::firstWhereOrNull(list, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_EQ(ListFirstWhereOrNull::firstWhereOrNull(list, [](int v) { return v > 9; }), std::nullopt);
    std::vector<int> changing{1, 2};
    // Growing a vector may move its elements under a running search, so a predicate that changes
    // the list must end in an exception.
    EXPECT_THROW((void)ListFirstWhereOrNull::firstWhereOrNull(changing,
                                                               [&changing](int) {
                                                                   changing.push_back(0);
                                                                   // Answering false keeps the search going, so it gets
                                                                   // past the change instead of returning a match.
                                                                   return false;
                                                               }),
                 std::logic_error);
}

} // namespace
} // namespace oz
