/*
 * Exercises the ledger service with canned replies: reading recent entries, lines and counts, and
 * posting, amending and reversing manual entries. Replies are built from shared row constants, and
 * a test changes or wraps a row to get the shape it needs. After the call, `sentBody` gives the
 * latest request for an operation, which is compared as text where key order matters. The failing
 * cases mark where the decoder is lenient and where it gives up.
 */
#include "accounting/src/services/ledger_service.h"
#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

class LedgerServiceTest : public BooksServiceTest
{
};

// Puts one more key and value into the shared entry row by inserting them just before its last
// character. This relies on the row ending in its closing brace with nothing after it. An empty
// argument returns the row unchanged, which stands for an entry with no total.
QByteArray entryWith(const char *totalKey)
{
    QByteArray row(kEntryRow);
    if (*totalKey)
        row.insert(row.size() - 1, QByteArray(",") + totalKey);
    return row;
}

// The four totals cover what the decoder forgives: 12500 is kept, 99.9 is cut to 99 and not
// rounded to 100, and both a missing total and a null one become 0.
TEST_F(LedgerServiceTest, RecentEntriesAsksForAThousandAndPairsEachEntryWithItsTotal)
{
    answer("ledger.recentEntries", "[" + entryWith(R"("totalMinor":12500)") + "," + entryWith(R"("totalMinor":99.9)") +
                                       "," + entryWith("") + "," + entryWith(R"("totalMinor":null)") + "]");

    const std::vector<RecentEntry> entries = waitForTask(books.ledger().recentEntries());

    EXPECT_EQ(sentBody("ledger.recentEntries"), R"({"limit":1000})");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].first.number, "JE-0001");
    EXPECT_EQ(entries[0].first.date.date(), QDate(2025, 3, 7));
    std::vector<qint64> totals;
    // Collecting the totals first lets one comparison show all four when any is wrong.
    for (const RecentEntry &entry : entries)
        totals.push_back(entry.second);
    EXPECT_EQ(totals, (std::vector<qint64>{12500, 99, 0, 0}));
}

// A single bad element fails the whole list. A total given as text is refused even though a
// missing one counts as 0, so bad data is not mistaken for no total.
TEST_F(LedgerServiceTest, RecentEntriesOfTheWrongShapeFail)
{
    struct Case {
        const char *name;
        QByteArray result;
    };
    const std::vector<Case> cases = {
        {"not a list", "{}"},
        {"an element that is not a map", "[1]"},
        {"an entry without its number", R"([{"id":"e1","totalMinor":1}])"},
        {"a total as text", "[" + entryWith(R"("totalMinor":"12")") + "]"},
    };
    for (const Case &c : cases) {
        answer("ledger.recentEntries", c.result);
        EXPECT_EQ(outcomeOf(books.ledger().recentEntries()), kUnreadable) << c.name;
    }
}

// Unset fields are still sent: amounts as 0 and the rest as null. An empty description also
// becomes null, so it sends the same as one that was never set.
TEST_F(LedgerServiceTest, ManualLinesSendEveryKeyInOrder)
{
    struct Case {
        const char *name;
        JournalLineDraft line;
        QByteArray json;
    };
    const std::vector<Case> cases = {
        {"a debit without tax", {.accountId = "a1", .debit = 500},
         R"({"accountId":"a1","debit":500,"credit":0,"description":null,"contactId":null,"projectId":null,)"
         R"("taxCodeId":null,"tax":0,"taxDirection":null})"},
        {"an empty description", {.accountId = "a1", .credit = 500, .description = ""},
         R"({"accountId":"a1","debit":0,"credit":500,"description":null,"contactId":null,"projectId":null,)"
         R"("taxCodeId":null,"tax":0,"taxDirection":null})"},
        {"a credit with sales tax",
         {.accountId = "a4", .credit = 1000, .description = "Signs", .contactId = "c1", .projectId = "p1",
          .taxCodeId = "t5", .tax = 50, .taxDirection = TaxDirection::sales},
         R"({"accountId":"a4","debit":0,"credit":1000,"description":"Signs","contactId":"c1","projectId":"p1",)"
         R"("taxCodeId":"t5","tax":50,"taxDirection":"sales"})"},
    };
    answer("ledger.postManual", kEntryRow);
    for (const Case &c : cases) {
        // The reply set before the loop serves each pass, while `sentBody` returns the body of the
        // latest one, so it has to be read before the next post.
        waitForTask(books.ledger().postManual(QDate(2025, 3, 7), {c.line}, "Accrual"));
        EXPECT_EQ(sentBody("ledger.postManual"), R"({"date":20250307,"memo":"Accrual","lines":[)" + c.json + "]}")
            << c.name;
    }
}

TEST_F(LedgerServiceTest, AmendReverseAndLinesOfSendTheEntry)
{
    answer("ledger.amendManual", kEntryRow);
    answer("ledger.reverseManual", kEntryRow);
    answer("ledger.linesOf", QByteArray("[") + kLineRow + "]");
    const JournalLineDraft line{.accountId = "a1", .debit = 500};

    EXPECT_EQ(waitForTask(books.ledger().amendManual("e1", QDate(2025, 3, 8), {line, line}, "Fixed")).id, "e1");
    EXPECT_EQ(waitForTask(books.ledger().reverseManual("e1")).id, "e1");
    const std::vector<JournalLine> lines = waitForTask(books.ledger().linesOf("e1"));

    // Walks the parsed body to get its keys in order. This works because the JSON type keeps keys
    // as they were sent; a sorted one would put date ahead of entryId.
    const tk::Json amended = tk::Json::parse(sentBody("ledger.amendManual").toStdString());
    std::vector<std::string> keys;
    for (const auto &[key, value] : amended.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"entryId", "date", "memo", "lines"}));
    EXPECT_EQ(amended["date"], 20250308);
    EXPECT_EQ(amended["lines"].size(), 2u);
    EXPECT_EQ(sentBody("ledger.reverseManual"), R"({"entryId":"e1"})");
    EXPECT_EQ(sentBody("ledger.linesOf"), R"({"entryId":"e1"})");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].debitMinor, 500);
}

// A count written as 7.0 is read as 7. The month is passed as its first day, which goes out as
// 20250301.
TEST_F(LedgerServiceTest, EntryCountsNeedsAllFourCounts)
{
    answer("ledger.entryCounts", R"({"total":120,"thisMonth":7.0,"manual":3,"reversed":1})");
    EXPECT_EQ(waitForTask(books.ledger().entryCounts(QDate(2025, 3, 1))),
              (EntryCounts{.total = 120, .thisMonth = 7, .manual = 3, .reversed = 1}));
    EXPECT_EQ(sentBody("ledger.entryCounts"), R"({"monthStart":20250301})");

    // A count that is missing or null is an error here, unlike the total of a recent entry, so a
    // gap in the reply cannot pass for zero.
    for (const QByteArray &result : {QByteArray(R"({"total":120,"thisMonth":7,"manual":3})"), QByteArray("[]"),
                                    QByteArray(R"({"total":120,"thisMonth":7,"manual":3,"reversed":null})")}) {
        answer("ledger.entryCounts", result);
        EXPECT_EQ(outcomeOf(books.ledger().entryCounts(QDate(2025, 3, 1))), kUnreadable) << result.toStdString();
    }
}

} // namespace
} // namespace oz::accounting::test
