/*
 * Exercises the quote service against scripted RPC replies: decoding lists and bundles, refusing
 * malformed quotes, and the exact JSON that saves and actions send. Replies are built by extending
 * one stored quote, kept as an unfinished JSON object, with the keys a test cares about. Decoding
 * is lenient about some keys, such as an unknown kind, and strict about others, such as the
 * status, and the tests pin down both sides.
 */
#include "accounting/src/services/quote_service.h"

#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

#include <optional>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

// Lies between the stored quote's date, 1 March, and its expiry, 31 March.
const QDate kQuoteToday(2025, 3, 7);

// Left without its closing brace so that tests can append keys; whoever uses it must add the "}".
// An appended key that is already present replaces the earlier value when decoded.
constexpr const char *kStoredQuote =
    R"({"id":"q1","number":"Q-0001","contactId":"c1","date":20250301,"expiryDate":"2025-03-31","status":"open",)"
    R"("projectId":null,"reference":"PO 7","notes":null,"terms":null,"subtotalMinor":10000,"taxMinor":500.7,)"
    R"("totalMinor":10500,"invoiceDocumentId":null,"createdBy":"u1","createdAt":"2025-03-01T09:00:00Z",)"
    R"("workspaceProjectId":"wp1","supersedesId":null,"discountPercent":null)";

class QuoteServiceTest : public BooksRpcFixture
{
};

TEST_F(QuoteServiceTest, ListDecodesKindsRevisionsAndWireDates)
{
    // The five quotes differ in their last keys: a known kind with a revision, a known kind with a
    // null revision and a successor, a kind in capitals, a kind that is a number, and no kind at
    // all.
    answer("quotes.list", QByteArray("[") + kStoredQuote + R"(,"kind":"add_on","revision":2},)" + kStoredQuote +
                              R"(,"kind":"main","revision":null,"supersededById":"q2"},)" + kStoredQuote +
                              R"(,"kind":"ADD_ON"},)" + kStoredQuote + R"(,"kind":3},)" + kStoredQuote + "}]");

    const std::vector<Quote> quotes = waitFor(books.quotes().list());

    ASSERT_EQ(quotes.size(), 5u);
    EXPECT_EQ(quotes[0].kind, QuoteKind::addOn);
    EXPECT_EQ(quotes[0].revision, 2);
    EXPECT_EQ(quotes[1].kind, QuoteKind::main);
    EXPECT_EQ(quotes[1].revision, 0);
    EXPECT_TRUE(quotes[1].isSuperseded());
    // The last three kinds are wrong in case, wrong in type or absent. They leave the kind unset
    // instead of failing the list.
    for (std::size_t i = 2; i < quotes.size(); ++i)
        EXPECT_EQ(quotes[i].kind, std::nullopt) << "quote " << i;
    EXPECT_EQ(quotes[4].revision, 0);
    EXPECT_FALSE(quotes[4].isSuperseded());
    // A number such as 20250301 and a text such as "2025-03-31" both decode to local midnight,
    // whereas createdAt keeps its time and is read as UTC.
    EXPECT_EQ(quotes[0].date, QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    EXPECT_EQ(quotes[0].expiryDate, QDateTime(QDate(2025, 3, 31), QTime(0, 0)));
    EXPECT_EQ(quotes[0].createdAt, QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(quotes[0].taxMinor, 500);
    EXPECT_EQ(calls(), QStringList{"quotes.list {}"});
}

TEST_F(QuoteServiceTest, AQuoteOfAnotherShapeFailsTheList)
{
    // Here the decoder must refuse, unlike for an odd kind. Note that replace() changes nothing
    // when its text isn't found, so an edit to kStoredQuote has to be carried over to these rows,
    // or they would hold valid quotes.
    const struct {
        const char *name;
        QByteArray quote;
    } cases[] = {
        {"status_outside_the_list", QByteArray(kStoredQuote).replace(R"("status":"open")", R"("status":"sent")") + "}"},
        {"number_missing", QByteArray(kStoredQuote).replace(R"("number":"Q-0001",)", "") + "}"},
        {"carried_key_of_another_type", QByteArray(kStoredQuote).replace(R"("supersedesId":null)", R"("supersedesId":4)") + "}"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        answer("quotes.list", "[" + row.quote + "]");
        EXPECT_TRUE(failureOf(books.quotes().list()).starts_with("DecodeError: quotes[0]"));
    }
}

TEST_F(QuoteServiceTest, LoadGivesTheBundleWithItsLinesAndTheStateOfItsInvoice)
{
    // Holds the time at noon on 7 March for the length of the test, before the quote expires.
    const tk::FakeClock clock(QDateTime(kQuoteToday, QTime(12, 0)));
    const QByteArray line =
        R"({"id":"l1","lineOrder":0,"productId":null,"description":"Banner","quantity":2,"unit":"pcs",)"
        R"("unitPriceMinor":2500.9,"discountPercent":0,"taxCodeId":"vat5","accountId":null,"netMinor":5000,)"
        R"("taxMinor":250,"saleProductId":"sp1","quoteGroup":null)";
    // The quote carries "status" twice, "open" and then the appended "declined", and the state
    // below shows that the later one counts. The second line ends early, without breakdown,
    // needsReview or generated.
    answer("quotes.load", "{\"quote\":" + QByteArray(kStoredQuote) + R"(,"status":"declined"},"lines":[)" + line +
                              R"(,"priceSource":"option","breakdown":{"areaM2":1.5,"minApplied":true},"needsReview":true,"generated":null},)" +
                              line + R"(,"priceSource":"catalog"}],"contact":null,"invoice":null})");

    const QuoteBundle bundle = waitFor(books.quotes().load("q1"));

    EXPECT_EQ(calls(), QStringList{R"(quotes.load {"id":"q1"})"});
    EXPECT_EQ(bundle.quote.id, "q1");
    EXPECT_EQ(bundle.contact, std::nullopt);
    EXPECT_EQ(bundle.invoice, std::nullopt);
    EXPECT_EQ(bundle.state(), QuoteState::declined);
    ASSERT_EQ(bundle.lines.size(), 2u);
    // A quote's unit price is a whole number of minor units, so 2500.9 becomes 2500.
    EXPECT_EQ(bundle.lines[0].unitPriceMinor, 2500);
    EXPECT_EQ(bundle.lines[0].priceSource, LinePriceSource::option);
    EXPECT_EQ(bundle.lines[0].breakdown, tk::Json::parse(R"({"areaM2":1.5,"minApplied":true})"));
    EXPECT_TRUE(bundle.lines[0].needsReview);
    EXPECT_FALSE(bundle.lines[0].generated);
    // The text "catalog" leaves the price source unset rather than failing the load, and the
    // absent keys fall back to unset or false.
    EXPECT_EQ(bundle.lines[1].priceSource, std::nullopt);
    EXPECT_EQ(bundle.lines[1].breakdown, std::nullopt);
    EXPECT_FALSE(bundle.lines[1].needsReview);
}

TEST_F(QuoteServiceTest, SaveWritesEveryKeyNullsIncludedInOrder)
{
    answer("quotes.save", R"("q9")");
    const QuoteInput fresh{.contactId = "c1",
                           .date = QDate(2025, 3, 7),
                           .lines = {{.description = "Vinyl banner", .quantity = 2, .unit = "", .unitPriceMinor = 1250,
                                      .discountPercent = 0}}};
    // Copies the fresh quote and fills the optional fields, so the two requests show the same keys
    // once as null and once with values.
    QuoteInput existing = fresh;
    existing.id = "q1";
    existing.expiryDate = QDate(2025, 4, 6);
    existing.projectId = "p1";
    existing.reference = "PO 7";
    existing.lines[0].id = "l1";
    existing.lines[0].productId = "sp1";
    existing.lines[0].taxCodeId = "vat5";
    existing.lines[0].accountId = "4000";
    existing.lines[0].discountPercent = 12.5;

    EXPECT_EQ(waitFor(books.quotes().save(fresh)), "q9");
    EXPECT_EQ(waitFor(books.quotes().save(existing)), "q9");

    // Quantity and discount go out in floating form, 2.0 and 12.5, but the unit price as the
    // integer 1250. Dates become numbers, 6 April 2025 being 20250406.
    EXPECT_EQ(calls(),
              (QStringList{
                  R"(quotes.save {"quote":{"id":null,"contactId":"c1","date":20250307,"expiryDate":null,"projectId":null,)"
                  R"("reference":"","notes":"","terms":"","lines":[{"id":null,"productId":null,"description":"Vinyl banner",)"
                  R"("quantity":2.0,"unit":"","unitPriceMinor":1250,"discountPercent":0.0,"taxCodeId":null,"accountId":null}]}})",
                  R"(quotes.save {"quote":{"id":"q1","contactId":"c1","date":20250307,"expiryDate":20250406,"projectId":"p1",)"
                  R"("reference":"PO 7","notes":"","terms":"","lines":[{"id":"l1","productId":"sp1","description":"Vinyl banner",)"
                  R"("quantity":2.0,"unit":"","unitPriceMinor":1250,"discountPercent":12.5,"taxCodeId":"vat5","accountId":"4000"}]}})"}));
}

TEST_F(QuoteServiceTest, ActionsSendTheQuoteIdAndGiveTheNewIds)
{
    answer("quotes.duplicate", R"("q2")");
    answer("quotes.createInvoice", R"("inv-7")");

    waitFor(books.quotes().setStatus("q1", QuoteStatus::accepted));
    waitFor(books.quotes().deleteQuote("q1"));
    EXPECT_EQ(waitFor(books.quotes().duplicate("q1")), "q2");
    EXPECT_EQ(waitFor(books.quotes().createInvoice("q1")), "inv-7");

    // Compared before the extra duplicate call below, which would otherwise add a fifth entry.
    EXPECT_EQ(calls(), (QStringList{R"(quotes.setStatus {"id":"q1","status":"accepted"})", R"(quotes.delete {"id":"q1"})",
                                    R"(quotes.duplicate {"id":"q1"})", R"(quotes.createInvoice {"id":"q1"})"}));

    // Scripting the method again replaces its answer. An object with an id inside isn't accepted
    // in place of the bare id text.
    answer("quotes.duplicate", R"({"id":"q2"})");
    EXPECT_TRUE(failureOf(books.quotes().duplicate("q1")).starts_with("DecodeError: quotes.duplicate"));
}

} // namespace
} // namespace oz::accounting
