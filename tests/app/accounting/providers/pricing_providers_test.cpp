/*
 * Runs the pricing providers through the shared live load check and adds what that check does not
 * look at: the parsed pricing settings and the separate loads per contact. The cases supply the
 * operation, body and tables, and the check does the touching and counting.
 */
#include "accounting/src/providers/catalog_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

// The larger area comes first, so a table sorted by area on the way in would be noticed.
const QByteArray kStepPricing =
    R"({"smallAreaTable":[{"areaM2":0.5,"multiplier":1.4},{"areaM2":0.25,"multiplier":1.8}],"mode":"step","roundToMinor":50})";

// A case that leaves out the last fields expects the provider to be kept and gets an empty list as
// its result. The settings case has to name both, because its reply is an object. The two
// providers keyed by an id are expected to be dropped once unwatched.
INSTANTIATE_TEST_SUITE_P(
    PricingProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"PriceLists", watching(priceListsProvider), "pricing.priceLists", "{}", {"price_lists"}},
                    LiveLoadCase{"ItemsOfOnePriceList", watching(priceListItemsProvider("pl1")), "pricing.priceListItems",
                                 R"({"priceListId":"pl1"})", {"price_list_items"}, Unwatched::dropped},
                    LiveLoadCase{"PricesOfOneContact", watching(contactPricesProvider("c1")), "pricing.contactPrices",
                                 R"({"contactId":"c1"})", {"contact_prices"}, Unwatched::dropped},
                    LiveLoadCase{"CatalogPricingSettings", watching(pricingSettingsProvider), "catalog.pricingSettings", "{}",
                                 {"settings"}, Unwatched::kept, kStepPricing}),
    liveLoadCaseName);

class PricingProvidersTest : public DataProvidersFixture
{
};

TEST_F(PricingProvidersTest, PricingSettingsKeepTheSmallAreaTableInReplyOrder)
{
    answer("catalog.pricingSettings", kStepPricing);
    auto pricing = keepWatching(pricingSettingsProvider);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pricing->value() != nullptr; }, 5000));
    const PricingSettings &settings = *pricing->value();
    EXPECT_EQ(settings.mode, "step");
    EXPECT_EQ(settings.roundToMinor, 50);
    ASSERT_EQ(settings.smallAreaTable.size(), 2u);
    EXPECT_EQ(settings.smallAreaTable[0].areaM2, 0.5);
    EXPECT_EQ(settings.smallAreaTable[1].multiplier, 1.8);
}

// Three watches with two different contacts make two requests, as the repeated c1 shares its load.
// The bodies are compared sorted because the two loads may reach the server in either order.
TEST_F(PricingProvidersTest, EachContactsPricesLoadApart)
{
    answer("pricing.contactPrices", "[]");
    keepWatching(contactPricesProvider("c1"));
    keepWatching(contactPricesProvider("c1"));
    keepWatching(contactPricesProvider("c2"));
    ASSERT_TRUE(waitForSent("pricing.contactPrices", 2));
    EXPECT_EQ(sentBodies("pricing.contactPrices"), (QStringList{R"({"contactId":"c1"})", R"({"contactId":"c2"})"}));
}

} // namespace
} // namespace oz::accounting::test
