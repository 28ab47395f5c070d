/*
 * Calls the pricing rules directly, with records from the fixture's builders but without a page or
 * books. The rules turn percentages, prices and quantities into the texts shown, pick the list and
 * the contacts to offer, and total a checked price. Amounts are whole minor units throughout, so
 * most cases sit where rounding, an empty input or a missing record decides the result.
 */
#include "accounting/src/ui/screens/pricing/pricing_rules.h"
#include "tests/app/accounting/ui/screens/pricing/pricing_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using pricing_test::priceList;
using pricing_test::pricedProduct;
using pricing_test::pricingContact;

TEST(PricingRulesTest, AnAdjustmentReadsWithItsSignAndZeroMeansFixedPrices)
{
    struct Case {
        double percent;
        const char *longText;
        const char *shortText;
    };
    // A surcharge carries a written plus sign, and 0 changes the wording instead of reading as
    // "0%".
    for (const Case &each : {Case{-10, "Unlisted items at -10% on the standard price", "-10% on standard"},
                             Case{2.5, "Unlisted items at +2.5% on the standard price", "+2.5% on standard"},
                             Case{0, "Fixed prices only", "Fixed prices"}}) {
        SCOPED_TRACE(each.percent);
        EXPECT_EQ(adjustmentLongText(each.percent), each.longText);
        EXPECT_EQ(adjustmentShortText(each.percent), each.shortText);
    }
    EXPECT_EQ(noExplicitPricesMessage(-10),
              "Every product is priced at -10% on its standard price. Add explicit prices or quantity breaks to override.");
    EXPECT_EQ(noExplicitPricesMessage(0), "Products use their standard price until you add prices here.");
}

TEST(PricingRulesTest, AListPriceComparesWithTheStandardInTenthsOfAPercent)
{
    struct Case {
        qint64 standard;
        qint64 price;
        const char *text;
        bool cheaper;
    };
    // 29'999 against 30'000 is about -0.003 %, which rounds to 0.0: it must lose its minus sign
    // and not count as cheaper. 299 against 300 is -0.33 % and does count. A standard of 0 gives a
    // dash, as there is nothing to divide by.
    for (const Case &each : {Case{10'000, 9'000, "-10.0%", true}, Case{10'000, 10'500, "+5.0%", false},
                             Case{10'000, 10'000, "0.0%", false}, Case{0, 5'000, "–", false},
                             Case{30'000, 29'999, "0.0%", false}, Case{300, 299, "-0.3%", true}}) {
        SCOPED_TRACE(each.price);
        EXPECT_EQ(compareWithStandard(each.standard, each.price), (StandardComparison{each.text, each.cheaper}));
    }
}

TEST(PricingRulesTest, AnItemNotLoadedReadsAsAQuestionMarkWithoutUnit)
{
    const Product vinyl = pricedProduct("p1", "VIN-1", "Vinyl gloss", "m", 10'000);
    EXPECT_EQ(pricedItemLabel(vinyl), "VIN-1 · Vinyl gloss");
    EXPECT_EQ(pricedItemLabel(std::nullopt), "?");
    EXPECT_EQ(fromQuantityText(10, vinyl), "10 m");
    // The space before the unit stays when the unit is unknown.
    EXPECT_EQ(fromQuantityText(2.5, std::nullopt), "2.5 ");
}

TEST(PricingRulesTest, TheShownListIsTheSelectedOneElseTheFirst)
{
    const std::vector lists{priceList("l1", "Trade", -10), priceList("l2", "Agency", 2.5)};
    EXPECT_EQ(shownPriceList(lists, QStringLiteral("l2"))->id, "l2");
    EXPECT_EQ(shownPriceList(lists, std::nullopt)->id, "l1");
    // A selection that no longer exists is treated like none at all.
    EXPECT_EQ(shownPriceList(lists, QStringLiteral("deleted"))->id, "l1");
    // With no lists there is nothing to fall back to, and the result is empty even though an id is
    // selected.
    EXPECT_FALSE(shownPriceList({}, QStringLiteral("l1")));
}

TEST(PricingRulesTest, WhoCarriesAListAndWhoIsOfferedAPriceFollowKindAndActivity)
{
    const std::vector contacts{pricingContact("c1", "Gulf Print Co", ContactKind::customer, QStringLiteral("l1")),
                               pricingContact("c2", "Blue Cafe", ContactKind::both),
                               pricingContact("c3", "Vinyl Supplies", ContactKind::supplier, QStringLiteral("l1")),
                               pricingContact("c4", "Old Customer", ContactKind::customer, QStringLiteral("l1"), false)};
    // Everyone carrying the list is named, whatever their kind or activity.
    EXPECT_EQ(assignedCustomersText(contacts, "l1"), "Gulf Print Co, Vinyl Supplies, Old Customer");
    EXPECT_EQ(assignedCustomersText(contacts, "l2"), "None yet – assign from the customer record");
    const auto names = [](const std::vector<Contact> &offered) {
        QStringList all;
        for (const Contact &contact : offered)
            all.append(contact.name);
        return all;
    };
    // Special prices need an active contact that is a customer or both. The price check also takes
    // the inactive customer, but neither offers the pure supplier.
    EXPECT_EQ(names(specialPriceCustomers(contacts)), QStringList({"Gulf Print Co", "Blue Cafe"}));
    EXPECT_EQ(names(priceCheckCustomers(contacts)), QStringList({"Gulf Print Co", "Blue Cafe", "Old Customer"}));
}

TEST(PricingRulesTest, ACheckedQuantityIsOneWhenEmptyAndTheTotalRoundsHalvesAway)
{
    struct Case {
        const char *typed;
        double quantity;
        qint64 total; // of 1,250 minor units
    };
    // Empty or unreadable text counts as 1, but a typed 0 stays 0 and totals 0. The comma only
    // groups digits, so "1,000" is a thousand.
    for (const Case &each : {Case{"3", 3, 3'750}, Case{"0.5", 0.5, 625}, Case{"", 1, 1'250}, Case{"x", 1, 1'250},
                             Case{"1,000", 1000, 1'250'000}, Case{"0", 0, 0}}) {
        SCOPED_TRACE(each.typed);
        EXPECT_EQ(priceCheckQuantity(each.typed), each.quantity);
        EXPECT_EQ(priceCheckLineTotal(1'250, priceCheckQuantity(each.typed)), each.total);
    }
    // 5 times 0.5 is 2.5 and becomes 3, while -2.5 becomes -3: halves move away from zero on both
    // sides.
    EXPECT_EQ(priceCheckLineTotal(5, 0.5), 3);
    EXPECT_EQ(priceCheckLineTotal(-5, 0.5), -3);
    const Money money(QStringLiteral("AED"), 2);
    // The note appears only when the price differs from the standard.
    EXPECT_EQ(standardPriceNote(money, 9'000, 10'000), "  (standard AED 100.00)");
    EXPECT_EQ(standardPriceNote(money, 10'000, 10'000), "");
}

} // namespace
} // namespace oz::accounting
