/*
 * Checks the price checker, which asks pricing.quote for a price whenever the item, customer or
 * quantity changes and an item is chosen. The scripted server answers, refuses or holds back those
 * questions, and the tests read the labels and the last body sent. Quotes arrive later, so a test
 * waits for one price to show before it changes the question. An answer counts only while its
 * question is the newest, and a refusal clears the price on show.
 */
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/screens/pricing/price_checker.h"
#include "tests/app/accounting/ui/screens/pricing/pricing_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

// Adds opening the page and waiting on its unit price to the pricing fixture.
class PriceCheckerTest : public pricing_test::PricingFixture
{
protected:
    PriceChecker *openChecker()
    {
        auto *checker = new PriceChecker(container.ref());
        page = checker;
        show(checker);
        // The items load after the page is shown, and picking one before they arrive would find an
        // empty list.
        EXPECT_TRUE(oz::test::waitUntil([checker] { return !checker->itemPicker()->items().empty(); }, 5000));
        return checker;
    }

    [[nodiscard]] static bool waitForUnitPrice(const PriceChecker *checker, const QString &text)
    {
        return oz::test::waitUntil([checker, text] { return oz::test::shownLabel(checker, "priceCheckUnitPrice") == text; }, 5000);
    }

    // Whether the unit price comes to read `text` within a second: what a late answer would do.
    [[nodiscard]] static bool becomes(const PriceChecker *checker, const QString &text)
    {
        // When the text must not appear, a passing check takes the full second, as there is no
        // event to wait for.
        return oz::test::waitUntil([checker, text] { return oz::test::shownLabel(checker, "priceCheckUnitPrice") == text; }, 1000);
    }
};

// A customer and a quantity are set, but without an item there is nothing to price, so no call may
// go out and no failure may show.
TEST_F(PriceCheckerTest, NothingIsAskedBeforeAnItemIsChosen)
{
    PriceChecker *checker = openChecker();
    pick(checker->customerPicker(), "Gulf");
    checker->setQuantityText("3");
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent("pricing.quote"), 0);
    EXPECT_EQ(oz::test::shownLabel(checker, "priceCheckUnitPrice"), "");
    EXPECT_TRUE(checker->failure()->isHidden());
    QStringList offered;
    for (const Contact &contact : checker->customerPicker()->items())
        offered.append(contact.name);
    EXPECT_EQ(offered, QStringList({"Gulf Print Co", "Blue Cafe", "Old Customer"})) << "inactive customers may be checked, suppliers not";
}

TEST_F(PriceCheckerTest, TheLineTotalIsTheUnitPriceTimesTheQuantityAndAnEmptyQuantityCountsAsOne)
{
    PriceChecker *checker = openChecker();
    pick(checker->itemPicker(), "VIN-1");
    ASSERT_TRUE(waitForUnitPrice(checker, "AED 125.00"));
    // No quantity has been set yet, and the question already carries 1.0, with null for the
    // customer.
    EXPECT_EQ(lastBody("pricing.quote").dump(), R"({"productId":"p1","contactId":null,"quantity":1.0,"purchase":false})");
    EXPECT_EQ(oz::test::shownLabel(checker->quantityField(), "acNumberSuffix"), "m");
    struct Case {
        const char *typed;
        double asked;
        const char *total;
    };
    // At AED 125.00 each, 3 gives 375.00 and 0.5 gives 62.50; an empty field is asked and totalled
    // as 1.
    for (const Case &each : {Case{"3", 3, "AED 375.00"}, Case{"0.5", 0.5, "AED 62.50"}, Case{"", 1, "AED 125.00"}}) {
        SCOPED_TRACE(each.typed);
        const int asked = books.sent("pricing.quote");
        checker->setQuantityText(each.typed);
        // Read with no wait in between: the total is worked out from the price on show, before the
        // new quote is back.
        EXPECT_EQ(oz::test::shownLabel(checker, "priceCheckLineTotal"), each.total) << "the new quantity at the price shown";
        // One change must lead to exactly one more question, counted from before the edit.
        ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent("pricing.quote") == asked + 1; }, 5000));
        EXPECT_EQ(lastBody("pricing.quote")["quantity"].get<double>(), each.asked);
    }
}

TEST_F(PriceCheckerTest, TheSourceNamesTheStandardPriceOnlyWhenThePriceDiffers)
{
    struct Case {
        qint64 price;
        const char *source;
    };
    // The standard price is AED 100.00, so 12'500 names it beside the source, while 10'000 equals
    // it and leaves it out.
    for (const Case &each : {Case{12'500, "Source: Trade list  (standard AED 100.00)"}, Case{10'000, "Source: Trade list"}}) {
        SCOPED_TRACE(each.price);
        // Set before the page opens, so that its first quote already gets this price.
        answerQuotes(each.price, "Trade list");
        PriceChecker *checker = openChecker();
        pick(checker->itemPicker(), "VIN-1");
        ASSERT_TRUE(oz::test::waitUntil([&] { return oz::test::shownLabel(checker, "priceCheckSource") == each.source; }, 5000)) << oz::test::shownLabel(checker, "priceCheckSource").toStdString();
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

TEST_F(PriceCheckerTest, OnlyTheNewestQuestionsAnswerShows)
{
    // The price is the quantity times 1'111, so the label tells which question was answered: 11.11
    // for one, 22.22 for two, 33.33 for three.
    books.server.route("POST", "/accounting/rpc/pricing.quote", [](const oz::test::RecordedRequest &request) {
        const double quantity = QJsonDocument::fromJson(request.body).object().value("quantity").toDouble();
        auto reply = oz::test::ScriptedReply::json(200, "{\"result\":{\"unitPriceMinor\":" + QByteArray::number(qint64(quantity) * 1'111) +
                                                            ",\"source\":\"standard\",\"explanation\":\"\"}}");
        // The older question's answer is sent only once the newer one's is shown.
        return quantity == 2 ? oz::test::ScriptedReply::heldBack(reply) : reply;
    });
    PriceChecker *checker = openChecker();
    checker->chooseItem("p1");
    ASSERT_TRUE(waitForUnitPrice(checker, "AED 11.11"));
    checker->setQuantityText("2");
    checker->setQuantityText("3");
    ASSERT_TRUE(waitForUnitPrice(checker, "AED 33.33"));
    // Proves that the question for 2 was really sent and is waiting; without it there would be no
    // late answer to drop.
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    EXPECT_FALSE(becomes(checker, "AED 22.22")) << "the late answer to the older quantity is dropped";
}

TEST_F(PriceCheckerTest, ARefusedQuestionShowsWhyInPlaceOfTheOldPrice)
{
    PriceChecker *checker = openChecker();
    pick(checker->itemPicker(), "VIN-1");
    // A price has to be on show first, or its disappearance after the refusal would prove nothing.
    ASSERT_TRUE(waitForUnitPrice(checker, "AED 125.00"));
    books.refuse("pricing.quote", "No price for this customer");
    pick(checker->customerPicker(), "Gulf");
    ASSERT_TRUE(oz::test::waitUntil([checker] { return !checker->failure()->isHidden(); }, 5000));
    EXPECT_EQ(checker->failure()->message(), "No price for this customer");
    EXPECT_EQ(oz::test::shownLabel(checker, "priceCheckUnitPrice"), "") << "no price of another question is left on show";
    EXPECT_FALSE(checker->answer());
    EXPECT_EQ(lastBody("pricing.quote")["contactId"].get<std::string>(), "c1");

    // Replaces the refusal, so the next question succeeds and must also take the failure message
    // away.
    answerQuotes(9'000, "Customer price");
    checker->chooseCustomer(std::nullopt);
    ASSERT_TRUE(waitForUnitPrice(checker, "AED 90.00"));
    EXPECT_TRUE(checker->failure()->isHidden());
    EXPECT_TRUE(lastBody("pricing.quote")["contactId"].is_null()) << "clearing the customer asks again for any customer";
}

} // namespace
} // namespace oz::accounting
