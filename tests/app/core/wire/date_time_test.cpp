/*
 * Pins which texts DateTime::parse takes or refuses, what toIso8601 writes, and how values
 * convert, compare and shift. Tables of cases drive three parameterized suites, and the single
 * tests after them spell out behaviour that needs several steps. Expected values are built from
 * fields through the utc and local helpers, so a wrong kind fails a case just as a wrong time
 * does. The tests that turn local time into UTC need the process to run in the America/New_York
 * zone.
 */
#include "core/wire/date_time.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

namespace oz {
namespace {

using Kind = DateTime::Kind;

struct ParseCase {
    const char *name;
    const char *text;
    // An empty optional means the text must be refused; parse reports a refusal that way and not
    // by an exception.
    std::optional<DateTime> expected;
};

// Fields are given by position: year, month, day, hour, minute, second, millisecond, microsecond.
// Those left out count as zero, so {2024, 3, 5} is midnight and {2024, 3, 5, 14, 30} is
// 14:30:00.000.
DateTime utc(DateTime::Fields fields) { return DateTime::utc(fields); }
DateTime local(DateTime::Fields fields) { return DateTime::local(fields); }

class DateTimeParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParse, ReadsTheWireFormsOrRefuses)
{
    // Both sides are optionals, so a refusal matches only an expected refusal, and a UTC result
    // does not match a local value with the same fields.
    EXPECT_EQ(DateTime::parse(GetParam().text), GetParam().expected);
}

// A text without a zone is local; one with a zone becomes UTC by taking the offset away: 14:30 at
// +02:00 is 12:30, 14:30 at -0530 is 20:00, and 01:00 at +03 is 22:00 the day before. Fraction
// digits count from the left, so .5 is 500 ms, and .1234569 is cut to 123456 microseconds, not
// rounded up to 123457. Case names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeParse,
    testing::Values(
        ParseCase{"date_only_is_local_midnight", "2024-03-05", local({2024, 3, 5})},
        ParseCase{"blank_separator_minutes", "2024-03-05 14:30", local({2024, 3, 5, 14, 30})},
        ParseCase{"t_separator_seconds", "2024-03-05T14:30:15", local({2024, 3, 5, 14, 30, 15})},
        ParseCase{"milliseconds", "2024-03-05T14:30:15.250", local({2024, 3, 5, 14, 30, 15, 250})},
        ParseCase{"microseconds", "2024-03-05T14:30:15.123456", local({2024, 3, 5, 14, 30, 15, 123, 456})},
        ParseCase{"one_fraction_digit", "2024-03-05T14:30:15.5", local({2024, 3, 5, 14, 30, 15, 500})},
        ParseCase{"digits_past_microseconds_dropped", "2024-03-05T14:30:15.1234569Z",
                  utc({2024, 3, 5, 14, 30, 15, 123, 456})},
        ParseCase{"zulu_is_utc", "2024-03-05T14:30:00.000Z", utc({2024, 3, 5, 14, 30})},
        ParseCase{"lower_zulu", "2024-03-05T14:30:00z", utc({2024, 3, 5, 14, 30})},
        ParseCase{"zulu_without_seconds", "2024-03-05T14:30Z", utc({2024, 3, 5, 14, 30})},
        ParseCase{"positive_offset_colon", "2024-03-05T14:30:00+02:00", utc({2024, 3, 5, 12, 30})},
        ParseCase{"negative_offset_compact", "2024-03-05T14:30:00-0530", utc({2024, 3, 5, 20, 0})},
        ParseCase{"offset_hours_only", "2024-03-05T01:00:00+03", utc({2024, 3, 4, 22, 0})},
        ParseCase{"leap_day", "2024-02-29T00:00:00Z", utc({2024, 2, 29})},
        ParseCase{"not_a_leap_day", "2023-02-29", std::nullopt},
        ParseCase{"month_13", "2024-13-01", std::nullopt},
        ParseCase{"hour_24", "2024-03-05T24:00", std::nullopt},
        ParseCase{"minute_60", "2024-03-05T10:60", std::nullopt},
        ParseCase{"hour_without_minutes", "2024-03-05T10", std::nullopt},
        ParseCase{"empty_fraction", "2024-03-05T10:00:00.", std::nullopt},
        ParseCase{"trailing_text", "2024-03-05T10:00:00Z junk", std::nullopt},
        ParseCase{"bad_offset", "2024-03-05T10:00:00+2", std::nullopt},
        ParseCase{"slashes", "2024/03/05", std::nullopt},
        ParseCase{"words", "soon", std::nullopt},
        ParseCase{"empty", "", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// The usual stamps "YYYY-MM-DDTHH:MM:SS[.fff|.ffffff]Z" are read on a quicker path of their own:
// each must read as the same text with "+00:00" for its zone, which the general reader takes,
// and each refusal must stand where one character is off.
class DateTimeUsualStamp : public testing::TestWithParam<const char *> {};

// Stamps that must be refused belong here too: both readings are then empty and compare equal.
TEST_P(DateTimeUsualStamp, ReadsAsTheGeneralFormOfTheSameInstant)
{
    const std::string stamp = GetParam();
    std::string general = stamp;
    // Only the last character is replaced, so every stamp in the list has to end in Z:
    // "2024-03-05T14:30:15Z" becomes "2024-03-05T14:30:15+00:00".
    general.replace(general.size() - 1, 1, "+00:00");
    const std::optional<DateTime> read = DateTime::parse(stamp);
    EXPECT_EQ(read, DateTime::parse(general)) << general;
    // A refused stamp has no value to ask for its kind.
    if (read) {
        EXPECT_TRUE(read->isUtc());
    }
}

// The usual stamps are 20, 24 or 27 characters long. Many rows keep one of those lengths and spoil
// a single place, such as a letter O in the year, second 60 or a lower-case t, while .25Z and
// .2500Z miss the lengths by one. No name generator is given, so failures show the row's index.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeUsualStamp,
    testing::Values("2024-03-05T14:30:15Z", "2024-03-05T14:30:15.250Z", "2024-03-05T14:30:15.123456Z",
                    "2024-03-05T23:59:59.999999Z", "0000-01-01T00:00:00.000Z", "9999-12-31T23:59:59.999Z",
                    "2024-02-29T12:00:00.000Z", "2023-02-29T12:00:00.000Z", "2024-04-31T12:00:00.000Z",
                    "2024-00-10T12:00:00.000Z", "2024-03-00T12:00:00.000Z", "2024-13-10T12:00:00.000Z",
                    "2024-03-05T24:00:00.000Z", "2024-03-05T23:60:00.000Z", "2024-03-05T23:59:60.000Z",
                    "2O24-03-05T14:30:15.250Z", "2024-03-05T14:3a:15.250Z", "2024-03-05T14:30:15.25xZ",
                    "2024-03-05T14:30:15.12345xZ", "2024-03-05t14:30:15.250Z", "2024-03-05T14:30:15,250Z",
                    "2024-03-05T14-30:15.250Z", "2024-03-05T14:30:15.2500Z", "2024-03-05T14:30:15.25Z",
                    "+024-03-05T14:30:15.250Z", "2024-03-05T14:30:15 250Z"));

// The suite above only compares two readings with each other and would pass if both were wrong in
// the same way, so here the expected values are written out.
TEST(DateTime, UsualStampRefusalsMatchTheGeneralReader)
{
    // Forms the general reader alone takes, and texts of the stamp's length it refuses.
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15.250z"), utc({2024, 3, 5, 14, 30, 15, 250}));
    EXPECT_EQ(DateTime::parse("2024-03-05 14:30:15.250Z"), utc({2024, 3, 5, 14, 30, 15, 250}));
    // A comma is accepted as the mark before the fraction, just like a point.
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15,250Z"), utc({2024, 3, 5, 14, 30, 15, 250}));
    // Four digits are still a fraction of a second: .2500 is 250 ms and 0 microseconds, not 2500
    // ms.
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15.2500Z"), utc({2024, 3, 5, 14, 30, 15, 250}));
    // Without the Z the same digits are a local time.
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15.250"), local({2024, 3, 5, 14, 30, 15, 250}));
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15.25xZ"), std::nullopt);
    // The day is checked against its month: February 2024 has 29 days, so the 30th is refused
    // although the text has the right shape.
    EXPECT_EQ(DateTime::parse("2024-02-30T14:30:15.250Z"), std::nullopt);
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:15.250ZZ"), std::nullopt);
}

struct WriteCase {
    const char *name;
    DateTime value;
    const char *expected;
};

// Each row is used in both directions, so its expected text must be the exact form toIso8601
// writes, not just one that parse takes.
class DateTimeWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(DateTimeWrite, WritesMillisecondsAndMicrosecondsOnlyWhenPresent)
{
    EXPECT_EQ(GetParam().value.toIso8601(), GetParam().expected);
    // Reading the text back also proves the kind survives, since the Z, or its absence, is the
    // only trace of it in the text.
    EXPECT_EQ(DateTime::parse(GetParam().expected), GetParam().value) << "round trip";
}

// Milliseconds are written even when zero; a microsecond part widens the fraction to six digits
// with leading zeros kept, so 42 ms and 7 microseconds give .042007. The before_epoch row lies one
// microsecond before 1970 began, where a count from the epoch is negative. The July row falls in
// summer time and must still keep its hour.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeWrite,
    testing::Values(WriteCase{"local_whole_second", local({2024, 3, 5, 14, 30}), "2024-03-05T14:30:00.000"},
                    WriteCase{"local_milliseconds", local({2024, 3, 5, 9, 5, 7, 42}), "2024-03-05T09:05:07.042"},
                    WriteCase{"local_microseconds", local({2024, 3, 5, 9, 5, 7, 42, 7}), "2024-03-05T09:05:07.042007"},
                    WriteCase{"utc_whole_second", utc({2024, 12, 31, 23, 59, 59}), "2024-12-31T23:59:59.000Z"},
                    WriteCase{"utc_microseconds", utc({1999, 1, 2, 3, 4, 5, 0, 1}), "1999-01-02T03:04:05.000001Z"},
                    WriteCase{"before_epoch", utc({1969, 12, 31, 23, 59, 59, 999, 999}), "1969-12-31T23:59:59.999999Z"},
                    WriteCase{"local_in_summer_time", local({2024, 7, 1, 12}), "2024-07-01T12:00:00.000"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateTime, OffsetTextIsWrittenBackAsTheUtcInstant)
{
    // The offset is applied and then forgotten: 14:30 less two hours is 12:30 with a Z, and .5 is
    // filled up to .500.
    EXPECT_EQ(DateTime::parse("2024-03-05T14:30:00.5+02:00")->toIso8601(), "2024-03-05T12:30:00.500Z");
}

TEST(DateTime, LocalTimeFollowsTheMachineZone)
{
    // The harness runs in America/New_York: 5 hours behind UTC in March before the switch.
    const DateTime value = *DateTime::parse("2024-03-05T14:30:00");
    // 14:30 plus the five hours New York is behind gives 19:30, so this line fails on a machine
    // set to another zone.
    EXPECT_EQ(value.toUtc().toIso8601(), "2024-03-05T19:30:00.000Z");
    EXPECT_EQ(value.toUtc().toLocal(), value);
    EXPECT_EQ(value.toQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::LocalTime));
}

// Noon UTC and 07:00 in New York are one instant. Ordering looks at the instant alone, so neither
// is before the other, while equality also asks for the same kind. Two values that are neither
// before nor after each other may therefore still be unequal.
TEST(DateTime, EqualityKeepsTheKindApart)
{
    const DateTime value = utc({2024, 3, 5, 12});
    EXPECT_NE(value, value.toLocal());
    EXPECT_FALSE(value.isBefore(value.toLocal()));
    EXPECT_FALSE(value.isAfter(value.toLocal()));
}

TEST(DateTime, ArithmeticKeepsMicroseconds)
{
    const DateTime start = utc({2024, 3, 5, 12});
    // 1'500'001 microseconds are 1 s, 500 ms and 1 microsecond, so a step that worked in
    // milliseconds would lose the last digit of 01.500001.
    const DateTime later = start + std::chrono::microseconds(1'500'001);
    EXPECT_EQ(later.toIso8601(), "2024-03-05T12:00:01.500001Z");
    EXPECT_EQ(later - start, std::chrono::microseconds(1'500'001));
    EXPECT_TRUE(start.isBefore(later));
    EXPECT_EQ(later - std::chrono::microseconds(1'500'001), start);
}

TEST(DateTime, FromQDateTimeKeepsTheKind)
{
    // QTime goes no finer than milliseconds, so the expected value has no microsecond part.
    const QDateTime utcValue(QDate(2024, 3, 5), QTime(12, 0, 0, 250), Qt::UTC);
    EXPECT_EQ(DateTime::fromQDateTime(utcValue), utc({2024, 3, 5, 12, 0, 0, 250}));
    const QDateTime localValue(QDate(2024, 3, 5), QTime(12, 0), Qt::LocalTime);
    EXPECT_EQ(DateTime::fromQDateTime(localValue), local({2024, 3, 5, 12}));
}

} // namespace
} // namespace oz
