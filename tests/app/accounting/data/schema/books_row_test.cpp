/*
 * Pins down how a books row behaves as a value: equality, hashing, printing, and JSON in both
 * directions. line() and taxCode() build the same row at each call, so a test changes one field
 * and compares the result with a fresh row. Rows are written with toJson, by the default or the
 * wire serializer, and read back with fromJson, rowOf for one row or rowsOf for a list.
 */
#include "accounting/src/data/schema/books_tables.h"

#include "accounting/src/data/row_decoding.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

namespace oz::accounting {
namespace {

// The fields not named here stay empty and appear as null in the text and JSON below.
JournalLine line()
{
    return {.id = QStringLiteral("l1"),
            .entryId = QStringLiteral("e1"),
            .accountId = QStringLiteral("a1"),
            .debitMinor = 1250,
            .creditMinor = 0,
            .taxCodeId = QStringLiteral("sr"),
            .taxMinor = 60,
            .taxDirection = TaxDirection::purchases,
            .lineOrder = 2};
}

TaxCode taxCode(double rate)
{
    return {.id = QStringLiteral("t1"),
            .code = QStringLiteral("SR"),
            .name = QStringLiteral("Standard"),
            .rate = rate,
            .category = TaxCategory::standard,
            .isActive = true,
            .createdAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)};
}

TEST(BooksRow, ComparesRealsByValue)
{
    EXPECT_EQ(taxCode(0.0), taxCode(-0.0));
    // 0.0 and -0.0 are equal but differ in their bits, so a hash over raw bytes would break the
    // rule that equal rows hash alike, and a hash set could hold both.
    EXPECT_EQ(qHash(taxCode(0.0)), qHash(taxCode(-0.0)));
    EXPECT_EQ(std::hash<TaxCode>{}(taxCode(0.0)), std::hash<TaxCode>{}(taxCode(-0.0)));
    const TaxCode notANumber = taxCode(std::numeric_limits<double>::quiet_NaN());
    // Uses == directly, since EXPECT_NE would test != instead. NaN differs from itself, and so
    // does a row that holds it.
    EXPECT_FALSE(notANumber == notANumber);
    EXPECT_NE(taxCode(5), taxCode(5.000001));
}

TEST(BooksRow, ComparesEveryField)
{
    JournalLine moved = line();
    moved.lineOrder = 3;
    EXPECT_NE(line(), moved);
    JournalLine untaxed = line();
    untaxed.taxDirection = std::nullopt;
    EXPECT_NE(line(), untaxed);
    EXPECT_EQ(line(), line());
    EXPECT_EQ(qHash(line()), qHash(line()));
    // Three rows go in and two stay: the second line() is found as a duplicate, while moved
    // differs in lineOrder alone.
    const std::unordered_set<JournalLine> lines{line(), line(), moved};
    EXPECT_EQ(lines.size(), 2u);
}

TEST(BooksRow, PrintsEveryFieldInColumnOrder)
{
    EXPECT_EQ(line().toString(),
              "JournalLine(id: l1, entryId: e1, accountId: a1, debitMinor: 1250, creditMinor: 0, description: null, "
              "contactId: null, projectId: null, taxCodeId: sr, taxMinor: 60, taxDirection: TaxDirection.purchases, "
              "lineOrder: 2, reconciliationId: null)");
    EXPECT_EQ(taxCode(5).toString(),
              "TaxCode(id: t1, code: SR, name: Standard, rate: 5.0, category: TaxCategory.standard, isActive: true, "
              "createdAt: 2024-01-02 03:04:05.000Z)");
}

TEST(BooksRow, WritesEveryKeyInColumnOrder)
{
    EXPECT_EQ(line().toJson().dump(),
              R"({"id":"l1","entryId":"e1","accountId":"a1","debitMinor":1250,"creditMinor":0,"description":null,)"
              R"("contactId":null,"projectId":null,"taxCodeId":"sr","taxMinor":60,"taxDirection":"purchases",)"
              R"("lineOrder":2,"reconciliationId":null})");
    const QDateTime createdAt = taxCode(5).createdAt;
    // The default serializer writes times as milliseconds since the epoch, the wire serializer as
    // ISO text in UTC. A reader has to use the form the row was written in.
    EXPECT_EQ(taxCode(5).toJson()["createdAt"], createdAt.toMSecsSinceEpoch());
    EXPECT_EQ(taxCode(5).toJson(wireSerializer())["createdAt"], "2024-01-02T03:04:05.000Z");
    EXPECT_EQ(TaxCode::fromJson(taxCode(5).toJson()).createdAt, createdAt);
}

TEST(BooksRow, IgnoresKeysItDoesNotRead)
{
    tk::Json json = line().toJson(wireSerializer());
    json["totalMinor"] = 99;
    EXPECT_EQ(rowOf<JournalLine>(json), line());
}

TEST(BooksRow, ReadsKeysInAnyOrder)
{
    const tk::Json inOrder = line().toJson(wireSerializer());
    std::vector<std::string> keys;
    for (const auto &item : inOrder.items())
        keys.push_back(item.key());
    // Reversing means something only because tk::Json keeps the order of insertion, as the dump in
    // column order above shows.
    tk::Json reversed = tk::Json::object();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        reversed[*key] = inOrder[*key];
    EXPECT_EQ(rowOf<JournalLine>(reversed), line());
}

// A reply can only carry a repeated key as text. The last one counts, as for every reply, also
// between rows read in the usual key order, whose order the reader keeps from row to row.
TEST(BooksRow, TakesTheLastOfARepeatedKey)
{
    const std::string plain = line().toJson(wireSerializer()).dump();
    std::string repeated = plain;
    // Lands just before the closing brace, so the row holds debitMinor twice: 1250 at its usual
    // place and 7 at the end.
    repeated.insert(repeated.size() - 1, R"(,"debitMinor":7)");
    // The plain row after the repeated one shows that the surplus key doesn't upset the reading of
    // the next row.
    const std::string text = "[" + plain + "," + repeated + "," + plain + "]";
    const auto reply = tk::JsonDocument::parse(text);

    const std::vector<JournalLine> lines = rowsOf<JournalLine>(reply->root());

    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], line());
    EXPECT_EQ(lines[1].debitMinor, 7);
    EXPECT_EQ(lines[1].accountId, line().accountId);
    EXPECT_EQ(lines[2], line());
}

} // namespace
} // namespace oz::accounting
