/*
 * Pins down how JSON values are read and written by two serializers: the wire one, which takes day
 * numbers and ISO text and cuts fractions off, and the default one, which keeps times as
 * milliseconds and refuses fractions. The first tests call single read and write methods, where a
 * refusal is a WireProblem. The later ones decode rows, lists and maps, where it surfaces as a
 * DecodeError that can name the record and the key. Several expected times hold only in the New
 * York time zone.
 */
#include "accounting/src/data/wire_serializer.h"

#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/data/wire_args.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace oz::accounting {
namespace {

// Expected values are built in local time, as the reader returns them, so the same moment in UTC
// changes with the zone of the process.
QDateTime localMidnight(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::LocalTime);
}

// Turns a refusal into its text and a successful read into none. Only WireProblem is caught, so
// another kind of exception still fails the test. Where the result goes into EXPECT_TRUE, just the
// refusal is checked, not its wording.
template <class Read>
std::optional<std::string> problemOf(Read read)
{
    try {
        (void)read();
    } catch (const WireProblem &problem) {
        return problem.text;
    }
    return std::nullopt;
}

struct IntegerCase {
    const char *name;
    const char *json;
    // None means that the read must be refused.
    std::optional<qint64> expected;
};

// Truncation goes toward zero, so -12.9 gives -12 where rounding down would give -13.
TEST(WireSerializer, ReadsAnyNumberAsAnIntegerTruncatedTowardZero)
{
    // The largest value is the top of qint64 and must come through exactly; a detour through
    // double would round it up out of range. 1e300 doesn't fit and has to be refused, not
    // converted.
    const IntegerCase cases[] = {
        {"positive_fraction", "12.9", 12},
        {"negative_fraction", "-12.9", -12},
        {"integer", "5", 5},
        {"whole_real", "3.0", 3},
        {"largest", "9223372036854775807", 9223372036854775807},
        {"beyond_the_range", "1e300", std::nullopt},
        {"text", "\"5\"", std::nullopt},
        {"bool", "true", std::nullopt},
    };
    for (const IntegerCase &row : cases) {
        SCOPED_TRACE(row.name);
        const tk::Json json = tk::Json::parse(row.json);
        if (row.expected)
            EXPECT_EQ(wireSerializer().readInteger(json), *row.expected);
        else
            EXPECT_TRUE(problemOf([&] { return wireSerializer().readInteger(json); }));
    }
}

TEST(WireSerializer, ReadsADayKeyOrIsoTextAsALocalDateTime)
{
    const WireSerializer &wire = wireSerializer();
    // The number is the day written as digits, year, month, day: 20240229 is 29 February 2024, at
    // local midnight.
    EXPECT_EQ(wire.readDateTime(tk::Json(20240229)), localMidnight(2024, 2, 29));
    EXPECT_EQ(wire.readDateTime(tk::Json("2024-02-29")), localMidnight(2024, 2, 29));
    // QDateTime equality compares moments, so a result in UTC could pass the checks above. The
    // time spec needs a check of its own.
    EXPECT_EQ(wire.readDateTime(tk::Json(20240229)).timeSpec(), Qt::LocalTime);

    const QDateTime fromUtc = wire.readDateTime(tk::Json("2024-02-29T17:30:00Z"));
    EXPECT_EQ(fromUtc, QDateTime(QDate(2024, 2, 29), QTime(17, 30), Qt::UTC));
    EXPECT_EQ(fromUtc.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(fromUtc.time(), QTime(12, 30)); // New York, where the tests run
    EXPECT_EQ(wire.readDateTime(tk::Json("2024-02-29T12:30:00+02:00")), QDateTime(QDate(2024, 2, 29), QTime(10, 30), Qt::UTC));

    // 20240229.0 is refused although it is whole: a day must be a JSON integer, while readInteger
    // does accept 3.0.
    for (const char *json : {"20240229.0", "{}", "\"29/02/2024\"", "true"}) {
        SCOPED_TRACE(json);
        EXPECT_TRUE(problemOf([&] { return wire.readDateTime(tk::Json::parse(json)); }));
    }
}

// The one conversion allowed is from an integer to a real, 5 to 5.0.
TEST(WireSerializer, TakesTextsBooleansAndRealsOnlyAsThemselves)
{
    const WireSerializer &wire = wireSerializer();
    EXPECT_EQ(wire.readReal(tk::Json(5)), 5.0);
    EXPECT_EQ(wire.readReal(tk::Json(0.5)), 0.5);
    EXPECT_EQ(wire.readBool(tk::Json(true)), true);
    EXPECT_EQ(wire.readText(tk::Json("a")), "a");
    EXPECT_EQ(problemOf([&] { return wire.readBool(tk::Json(1)); }), "must be a boolean, got an integer");
    EXPECT_TRUE(problemOf([&] { return wire.readText(tk::Json(5)); }));
    EXPECT_TRUE(problemOf([&] { return wire.readReal(tk::Json("5")); }));
}

// New York is five hours behind UTC in February, so local midnight becomes 05:00. Milliseconds are
// written even when they are zero.
TEST(WireSerializer, WritesDateTimesAsUtcIsoText)
{
    EXPECT_EQ(wireSerializer().writeDateTime(localMidnight(2024, 2, 29)), "2024-02-29T05:00:00.000Z");
    EXPECT_EQ(wireSerializer().writeDateTime(QDateTime(QDate(2024, 7, 1), QTime(9, 5, 7, 250), Qt::UTC)),
              "2024-07-01T09:05:07.250Z");
}

// The same JSON integer means different times to the two serializers: here it counts milliseconds
// since the epoch, on the wire it spells a day. ISO text is still read, but 12.9 is refused as an
// integer where the wire serializer would give 12.
TEST(RowSerializer, DefaultsToMillisecondsAndExactIntegers)
{
    const RowSerializer &plain = RowSerializer::defaults();
    const QDateTime moment = QDateTime(QDate(2024, 2, 29), QTime(5, 0), Qt::UTC);
    EXPECT_EQ(plain.writeDateTime(moment), moment.toMSecsSinceEpoch());
    EXPECT_EQ(plain.readDateTime(tk::Json(moment.toMSecsSinceEpoch())), moment);
    EXPECT_EQ(plain.readDateTime(tk::Json(moment.toMSecsSinceEpoch())).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(plain.readDateTime(tk::Json("2024-02-29T05:00:00Z")), moment);
    EXPECT_TRUE(problemOf([&] { return plain.readInteger(tk::Json(12.9)); }));
    EXPECT_EQ(plain.readReal(tk::Json(5)), 5.0);
}

// Holds only some of the document's keys; the optional ones are left out and decode as none. The
// date is passed as JSON so that a test can try an integer, a text or a real.
tk::Json documentWithIssueDate(tk::Json issueDate)
{
    return {{"id", "d1"},           {"kind", "invoice"},        {"issueDate", std::move(issueDate)},
            {"status", "draft"},    {"taxInclusive", false},    {"subtotalMinor", 0},
            {"taxMinor", 0},        {"totalMinor", 0},          {"paidMinor", 0},
            {"createdAt", 20240229}, {"updatedAt", 20240229}};
}

// Both forms lead to the same local midnight, so the rows are equal and hash alike.
TEST(WireSerializer, GivesEqualRowsForADayKeyAndItsIsoDay)
{
    const TradeDocument fromKey = rowOf<TradeDocument>(documentWithIssueDate(20240229));
    const TradeDocument fromText = rowOf<TradeDocument>(documentWithIssueDate("2024-02-29"));
    EXPECT_EQ(fromKey, fromText);
    EXPECT_EQ(qHash(fromKey), qHash(fromText));
    EXPECT_EQ(fromKey.issueDate, localMidnight(2024, 2, 29));
    EXPECT_THROW((void)rowOf<TradeDocument>(documentWithIssueDate(20240229.0)), DecodeError);
}

// Null is none for optRowOf but an error for rowsOf, which takes an empty array as the empty list
// and refuses a lone object.
TEST(RowDecoding, DecodesListsObjectsAndNulls)
{
    const tk::Json document = documentWithIssueDate(20240131);
    EXPECT_TRUE(rowsOf<TradeDocument>(tk::Json::array()).empty());
    EXPECT_EQ(rowsOf<TradeDocument>(tk::Json::array({document, document})).size(), 2u);
    EXPECT_THROW((void)rowsOf<TradeDocument>(tk::Json(nullptr)), DecodeError);
    EXPECT_THROW((void)rowsOf<TradeDocument>(document), DecodeError);
    EXPECT_EQ(optRowOf<TradeDocument>(tk::Json(nullptr)), std::nullopt);
    EXPECT_EQ(optRowOf<TradeDocument>(document), rowOf<TradeDocument>(document));
    EXPECT_THROW((void)rowOf<TradeDocument>(tk::Json::array()), DecodeError);
}

// The sound row comes first, so the error has to show the position of the broken one, counted from
// zero.
TEST(RowDecoding, NamesTheFailingRowOfAList)
{
    tk::Json broken = documentWithIssueDate(20240131);
    broken.erase("status");
    try {
        (void)rowsOf<TradeDocument>(tk::Json::array({documentWithIssueDate(20240131), broken}));
        FAIL() << "decoded";
    } catch (const DecodeError &error) {
        EXPECT_EQ(error.record(), "rows[1]: TradeDocument");
        EXPECT_EQ(error.key(), "status");
        EXPECT_EQ(error.problem(), "is missing");
    }
}

// Days go out as integers, 1 January 2025 as 20250101, and an absent day as JSON null.
TEST(WireArgs, EncodeSpansAndOptionalDays)
{
    EXPECT_EQ(spanArg(DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31))), tk::Json::parse(R"({"start": 20250101, "end": 20250331})"));
    EXPECT_EQ(optDayArg(QDate(2024, 2, 29)), 20240229);
    EXPECT_EQ(optDayArg(std::nullopt), nullptr);
}

// "p2" stands before "p1" both in the JSON and in the expected map, so the entries are listed as
// received, not sorted.
TEST(WireArgs, DecodeObjectsOfNumbersInOrder)
{
    EXPECT_EQ(doubleMapOf(tk::Json::parse(R"({"p2": 3, "p1": 0.5})")),
              (DoubleMap{{QStringLiteral("p2"), 3.0}, {QStringLiteral("p1"), 0.5}}));
    EXPECT_THROW((void)doubleMapOf(tk::Json::parse(R"({"p1": "3"})")), DecodeError);
    EXPECT_THROW((void)doubleMapOf(tk::Json::array()), DecodeError);
}

} // namespace
} // namespace oz::accounting
