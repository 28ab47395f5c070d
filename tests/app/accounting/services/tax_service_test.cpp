/*
 * Drives the tax service against scripted replies and checks both directions of the wire: the body
 * each call sends and the value read from the reply. A test scripts an operation with answer(),
 * runs the call to its end with waitForTask() or outcomeOf(), then reads the request back through
 * sentBody(), so the script has to come before the call. The fixture's fake clock fixes the
 * current day for the period rules, and its quarter serves as the span of the requests. The last
 * test turns to malformed replies and expects one and the same outcome for all of them.
 */
#include "accounting/src/services/tax_service.h"

#include "accounting/src/data/wire_serializer.h"
#include "tests/app/accounting/services/books_service_fixture.h"

#include <toolkit/async/fake_clock.h>

namespace oz::accounting::test {
namespace {

// Its boxes are not JSON: the client carries them without reading.
const char *const kFiledReturnRow =
    R"({"id":"tr1","periodStart":20250101,"periodEnd":20250331,"regimeId":"uae","outputTaxMinor":1500,)"
    R"("inputTaxMinor":400,"netMinor":1100,"boxesJson":"{\"1a\": 1500, not json","reference":"FTA-77",)"
    R"("filedAt":"2025-04-10T08:00:00.000Z","journalEntryId":"e9","paymentEntryId":null,"filedBy":"Dana Reyes"})";

// Adds a fixed day and a sample quarter to the books fixture, which brings the service and the
// scripted server.
class TaxServiceTest : public BooksServiceTest
{
protected:
    // The period rules take no date argument, so expectations hold only while this day stays the
    // same as `today` in the first test. Noon keeps the date well away from midnight.
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 7), QTime(12, 0))};
    // Travels as {"start":20250101,"end":20250331}; the request bodies expected below spell out
    // these numbers, so changing the quarter means changing them too.
    const DateSpan firstQuarter{QDate(2025, 1, 1), QDate(2025, 3, 31)};
};

// Pins both day boundaries. A period that ends today is still open and has ended only from the
// next day, and one due today is still to be filed and overdue only from the next day.
TEST_F(TaxServiceTest, APeriodEndsAfterItsLastDayIsOverdueOnlyUnfiledAfterItsDueDayAndIsWordedSo)
{
    struct Case {
        const char *name;
        QDate end;
        QDate due;
        bool filed;
        bool hasEnded;
        bool isOverdue;
        TaxPeriodStatus status;
    };
    const QDate today(2025, 3, 7);
    // With today at 7 March, a due date of 7 March gives toFile and one of 6 March gives overdue.
    // The filed row is months past its due date and still reads as filed, so filing outranks
    // lateness.
    const std::vector<Case> cases = {
        {"ended yesterday, due today", today.addDays(-1), today, false, true, false, TaxPeriodStatus::toFile},
        {"ends today", today, today.addDays(28), false, false, false, TaxPeriodStatus::open},
        {"ends tomorrow", today.addDays(1), today.addDays(29), false, false, false, TaxPeriodStatus::open},
        {"unfiled, due yesterday", today.addDays(-30), today.addDays(-1), false, true, true, TaxPeriodStatus::overdue},
        {"filed long after its due date", QDate(2024, 6, 30), QDate(2024, 7, 28), true, true, false, TaxPeriodStatus::filed},
    };
    for (const Case &c : cases) {
        // The start is worked out from the end only to make a plausible quarter: an end of
        // 2025-03-06 gives a start of 2024-12-07. The rows differ in what matters here: end, due
        // date and whether a return is filed. An empty TaxReturn is enough to count as filed.
        const TaxPeriod period{.span = DateSpan(c.end.addMonths(-3).addDays(1), c.end),
                               .dueDate = c.due,
                               .filed = c.filed ? std::optional(TaxReturn{}) : std::nullopt};
        EXPECT_EQ(period.hasEnded(), c.hasEnded) << c.name;
        EXPECT_EQ(period.isOverdue(), c.isOverdue) << c.name;
        EXPECT_EQ(period.status(), c.status) << c.name;
    }
}

TEST_F(TaxServiceTest, PeriodsAskForSevenBackUnlessToldAndReadFiledReturns)
{
    // The first span mixes a numeric start with a text end on purpose: both date forms must read
    // to the same day, which the comparison with firstQuarter confirms.
    answer("tax.periods", QByteArray(R"([{"span":{"start":20250101,"end":"2025-03-31"},"dueDate":20250428,"filed":)") +
                              kFiledReturnRow +
                              R"(},{"span":{"start":20250401,"end":20250630},"dueDate":20250728,"filed":null}])");

    const std::vector<TaxPeriod> periods = waitForTask(books.tax().periods());
    EXPECT_EQ(sentBody("tax.periods"), R"({"back":7})");
    // The scripted reply stays in place for this second call; only the body it sends is of
    // interest.
    waitForTask(books.tax().periods(2));
    EXPECT_EQ(sentBody("tax.periods"), R"({"back":2})");

    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].span, firstQuarter);
    EXPECT_EQ(periods[0].dueDate, QDate(2025, 4, 28));
    ASSERT_TRUE(periods[0].filed);
    EXPECT_EQ(periods[0].filed->reference, "FTA-77");
    EXPECT_EQ(periods[1].filed, std::nullopt);
    // Ends on 30 June, after the clock's 7 March, so it cannot be overdue whatever its due date
    // says.
    EXPECT_FALSE(periods[1].isOverdue());
}

TEST_F(TaxServiceTest, AFiledReturnKeepsBoxesThatAreNotJsonThroughARoundTrip)
{
    answer("tax.file", kFiledReturnRow);

    const TaxReturn filed = waitForTask(books.tax().file(firstQuarter, "FTA-77"));

    EXPECT_EQ(sentBody("tax.file"), R"({"span":{"start":20250101,"end":20250331},"reference":"FTA-77"})");
    // A missing reference is sent as an explicit null; the key is not left out of the body.
    waitForTask(books.tax().file(firstQuarter, std::nullopt));
    EXPECT_EQ(sentBody("tax.file"), R"({"span":{"start":20250101,"end":20250331},"reference":null})");
    // Only the JSON string's own escapes are undone, so \"1a\" becomes "1a". Parsing the content
    // as JSON would fail on this text.
    EXPECT_EQ(filed.boxesJson, R"({"1a": 1500, not json)");
    const tk::Json encoded = filed.toJson(wireSerializer());
    EXPECT_EQ(encoded["boxesJson"], R"({"1a": 1500, not json)");
    // Compares whole returns, so a field that toJson and fromJson treat differently shows up here,
    // not just the boxes.
    EXPECT_EQ(TaxReturn::fromJson(encoded, wireSerializer()), filed);
}

TEST_F(TaxServiceTest, APreparedReturnReadsItsBoxesInOrder)
{
    // The lines cover the number and default rules: 1500.0 reads as 1500, 1100.9 is cut to 1100
    // and not rounded to 1101, and a null net or wholeUnits reads like an absent one.
    answer("tax.prepare",
           R"({"lines":[)"
           R"({"box":"1a","label":"Standard rated supplies","net":30000,"tax":1500.0,"section":"Sales"},)"
           R"({"box":"note","label":"Figures in dirhams"},)"
           R"({"box":"8","label":"Totals","net":null,"tax":1500,"isTotal":true,"wholeUnits":null},)"
           R"({"box":"13","label":"Net due","tax":1100.9,"isTotal":false,"wholeUnits":true}],)"
           R"("outputTax":1500.0,"inputTax":400})");

    const VatReturnResult prepared = waitForTask(books.tax().prepare(firstQuarter));

    EXPECT_EQ(sentBody("tax.prepare"), R"({"span":{"start":20250101,"end":20250331}})");
    // Members not named here keep their defaults, which is what absent and null keys must produce.
    // The order counts, as the vectors are compared element by element.
    const std::vector<ReturnLine> expected = {
        {.box = "1a", .label = "Standard rated supplies", .net = 30000, .tax = 1500, .section = "Sales"},
        {.box = "note", .label = "Figures in dirhams"},
        {.box = "8", .label = "Totals", .tax = 1500, .isTotal = true},
        {.box = "13", .label = "Net due", .tax = 1100, .wholeUnits = true},
    };
    EXPECT_EQ(prepared.lines, expected);
    EXPECT_EQ(prepared.outputTax, 1500);
    // The reply carries no net figure; it follows from 1500 output less 400 input.
    EXPECT_EQ(prepared.net(), 1100);
}

TEST_F(TaxServiceTest, TransactionsAndPaymentsTravelByTheirKeys)
{
    answer("tax.transactions", R"([{"date":20250305,"number":"INV-0001","memo":"Banner","contactName":null,)"
                               R"("taxCode":"SR","direction":"sales","net":10000.0,"tax":500}])");
    // A null result is a success for this operation, unlike tax.file, where the last test expects
    // null to be refused.
    answer("tax.recordPayment", "null");

    const std::vector<TaxTransaction> transactions = waitForTask(books.tax().transactions(firstQuarter));
    EXPECT_EQ(outcomeOf(books.tax().recordPayment("tr1", "bank-1", QDate(2025, 4, 20))), "ok");

    // contactName is left out because the reply's null must read as its default.
    const std::vector<TaxTransaction> expected = {{.date = QDate(2025, 3, 5),
                                                   .number = "INV-0001",
                                                   .memo = "Banner",
                                                   .taxCode = "SR",
                                                   .direction = TaxDirection::sales,
                                                   .net = 10000,
                                                   .tax = 500}};
    EXPECT_EQ(transactions, expected);
    EXPECT_EQ(sentBody("tax.transactions"), R"({"span":{"start":20250101,"end":20250331}})");
    EXPECT_EQ(sentBody("tax.recordPayment"), R"({"returnId":"tr1","bankAccountId":"bank-1","date":20250420})");
}

// One unreadable element spoils the whole reply: no partial list comes back, and the caller gets
// the kUnreadable outcome.
TEST_F(TaxServiceTest, RepliesOfAnotherShapeFailWhole)
{
    struct Case {
        const char *name;
        const char *operation;
        QByteArray result;
        // Wraps the call that belongs to the operation, so calls with different result types fit
        // one table; outcomeOf() reduces each to a text.
        std::function<QString(Books &, const DateSpan &)> run;
    };
    const auto periods = [](Books &b, const DateSpan &) { return outcomeOf(b.tax().periods()); };
    const auto transactions = [](Books &b, const DateSpan &span) { return outcomeOf(b.tax().transactions(span)); };
    const auto prepare = [](Books &b, const DateSpan &span) { return outcomeOf(b.tax().prepare(span)); };
    // A transaction without its number and direction. Each row that uses it adds what it needs and
    // the closing brackets, so exactly one thing is wrong: a missing number in one, an unknown
    // direction in the other.
    const char *const transaction = R"("date":20250305,"memo":"m","taxCode":"SR","net":1,"tax":0)";
    const std::vector<Case> cases = {
        {"periods that are a map", "tax.periods", "{}", periods},
        {"a period that is a list", "tax.periods", "[[]]", periods},
        {"a period without its due date", "tax.periods", R"([{"span":{"start":20250101,"end":20250331}}])", periods},
        {"a span without its end", "tax.periods", R"([{"span":{"start":20250101},"dueDate":20250428}])", periods},
        {"a transaction without its number", "tax.transactions",
         QByteArray("[{") + transaction + R"(,"direction":"sales"}])", transactions},
        {"an unknown direction", "tax.transactions",
         QByteArray("[{") + transaction + R"(,"number":"N","direction":"refund"}])", transactions},
        {"a net amount that is text", "tax.transactions",
         R"([{"date":20250305,"number":"N","memo":"m","taxCode":"SR","direction":"sales","net":"1","tax":0}])",
         transactions},
        {"a return without lines", "tax.prepare", R"({"outputTax":0,"inputTax":0})", prepare},
        {"a box whose tax is text", "tax.prepare",
         R"({"lines":[{"box":"1","label":"x","tax":"5"}],"outputTax":0,"inputTax":0})", prepare},
        {"a filed return that is null", "tax.file", "null",
         [](Books &b, const DateSpan &span) { return outcomeOf(b.tax().file(span, "R")); }},
    };
    for (const Case &c : cases) {
        // Several rows share an operation, so each sets its own reply right before its call.
        answer(c.operation, c.result);
        EXPECT_EQ(c.run(books, firstQuarter), kUnreadable) << c.name;
    }
}

} // namespace
} // namespace oz::accounting::test
