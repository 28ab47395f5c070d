/*
 * Checks what the pricing service puts on the wire and how it reads the replies. A test scripts
 * the result of an RPC method with answer(), drives the service through books.pricing(), then
 * compares calls(), the recorded method names with their JSON parameters in call order. A scripted
 * result serves repeated calls until the same method is scripted again. Replies of a wrong shape
 * go through failureOf(), which gives the failure as text, or "no failure".
 */
#include "accounting/src/services/pricing_service.h"

#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

class PricingServiceTest : public BooksRpcFixture
{
};

TEST_F(PricingServiceTest, APriceQuestionAlwaysNamesTheContactAndSendsRealQuantities)
{
    // The price comes with a fraction, 1234.9, and the quote below holds 1234: the fraction is
    // dropped, where rounding would give 1235.
    answer("pricing.quote", R"({"unitPriceMinor":1234.9,"source":"customerSpecial","explanation":"Special price for Acme."})");

    const PriceQuote quote = waitFor(books.pricing().quote("p1", std::nullopt, 1));
    waitFor(books.pricing().quote("p1", QStringLiteral("c1"), 2.5, true));

    EXPECT_EQ(quote, (PriceQuote{.unitPriceMinor = 1234, .source = PriceSource::customerSpecial,
                                 .explanation = "Special price for Acme."}));
    EXPECT_EQ(textForm(quote.source), "PriceSource.customerSpecial");
    // The comparison is on text, so key order and number form count. A missing contact is still
    // sent, as null, and the whole quantity 1 goes out as 1.0.
    EXPECT_EQ(calls(), (QStringList{R"(pricing.quote {"productId":"p1","contactId":null,"quantity":1.0,"purchase":false})",
                                    R"(pricing.quote {"productId":"p1","contactId":"c1","quantity":2.5,"purchase":true})"}));
}

TEST_F(PricingServiceTest, AnAnswerOfAnotherShapeFailsTheQuestion)
{
    // The first row is the control: a sound reply decodes, so the later failures come from what
    // their rows change. Failure texts are matched in full, including the key and the kind of
    // value found.
    const struct {
        const char *name;
        const char *result;
        const char *failure;
    } cases[] = {
        {"whole_price", R"({"unitPriceMinor":1234,"source":"standard","explanation":"Standard price."})", "no failure"},
        {"source_in_capitals", R"({"unitPriceMinor":1234,"source":"Standard","explanation":"x"})",
         R"(DecodeError: PriceQuote: key "source" has no PriceSource named "Standard")"},
        {"source_not_text", R"({"unitPriceMinor":1234,"source":3,"explanation":"x"})",
         R"(DecodeError: PriceQuote: key "source" must be a text, got an integer)"},
        {"price_as_text", R"({"unitPriceMinor":"1234","source":"standard","explanation":"x"})",
         R"(DecodeError: PriceQuote: key "unitPriceMinor" must be a number, got a text)"},
        {"explanation_missing", R"({"unitPriceMinor":1234,"source":"standard"})",
         R"(DecodeError: PriceQuote: key "explanation" is missing)"},
        {"not_a_map", R"([1234])", "DecodeError: PriceQuote: must be an object, got a list"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        answer("pricing.quote", row.result);
        EXPECT_EQ(failureOf(books.pricing().quote("p1", std::nullopt, 1)), row.failure);
    }
}

TEST_F(PricingServiceTest, SavingAListKeepsItsActiveFlag)
{
    // The result is a bare JSON text, hence the inner quotes; the service hands it back as the id.
    answer("pricing.savePriceList", R"("pl9")");

    EXPECT_EQ(waitFor(books.pricing().savePriceList({.name = "Trade", .description = std::nullopt})), "pl9");
    // The first save shows that isActive defaults to true. An input made from a stored list must
    // therefore copy the flag, or saving an inactive list would switch it on again. The spaces
    // around the name are sent untouched.
    const PriceList inactive{.id = "pl2", .name = " Old trade ", .description = "Kept for reference",
                             .adjustmentPercent = -10, .isActive = false};
    EXPECT_EQ(waitFor(books.pricing().savePriceList(PriceListInput::of(inactive))), "pl9");

    EXPECT_EQ(calls(),
              (QStringList{R"(pricing.savePriceList {"id":null,"name":"Trade","description":null,"adjustmentPercent":0.0,"isActive":true})",
                           R"(pricing.savePriceList {"id":"pl2","name":" Old trade ","description":"Kept for reference",)"
                           R"("adjustmentPercent":-10.0,"isActive":false})"}));

    // A null result is valid JSON but no id, so the save fails, and the failure names the RPC
    // method.
    answer("pricing.savePriceList", "null");
    EXPECT_TRUE(failureOf(books.pricing().savePriceList({.name = "Trade"})).starts_with("DecodeError: pricing.savePriceList"));
}

TEST_F(PricingServiceTest, ListItemsAndSpecialPricesTravelWithTheirKeys)
{
    answer("pricing.priceListItems",
           R"([{"id":"i1","priceListId":"pl1","productId":"p1","minQuantity":10,"priceMinor":900,"createdAt":20250301}])");
    answer("pricing.contactPrices", "[]");

    const std::vector<PriceListItem> items = waitFor(books.pricing().priceListItems("pl1"));
    EXPECT_TRUE(waitFor(books.pricing().contactPrices("c1")).empty());
    // These five calls have no scripted answer and still complete; what matters is the parameters
    // they record.
    waitFor(books.pricing().setPriceListItem("pl1", "p1", 1, 1000));
    waitFor(books.pricing().removePriceListItem("i1"));
    waitFor(books.pricing().setContactPrice("c1", "p1", 850));
    waitFor(books.pricing().removeContactPrice("cp1"));
    waitFor(books.pricing().deletePriceList("pl1"));

    // Stops the test here if the list is empty, before items[0] is read.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].minQuantity, 10);
    EXPECT_EQ(calls(), (QStringList{R"(pricing.priceListItems {"priceListId":"pl1"})",
                                    R"(pricing.contactPrices {"contactId":"c1"})",
                                    R"(pricing.setPriceListItem {"priceListId":"pl1","productId":"p1","minQuantity":1.0,"priceMinor":1000})",
                                    R"(pricing.removePriceListItem {"id":"i1"})",
                                    R"(pricing.setContactPrice {"contactId":"c1","productId":"p1","priceMinor":850})",
                                    R"(pricing.removeContactPrice {"id":"cp1"})", R"(pricing.deletePriceList {"id":"pl1"})"}));
}

} // namespace
} // namespace oz::accounting
