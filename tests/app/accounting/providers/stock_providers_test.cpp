/*
 * Checks the stock providers, which load products, warehouses, quantities on hand and movements.
 * The shared live-load check covers what each sends and which tables concern it. The tests after
 * it cover fractional quantities, one stream per argument and the fresh load after a provider was
 * dropped.
 */
#include "accounting/src/providers/directory_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace oz::accounting::test {
namespace {

// An absent filter is still sent, as null: warehouseId for the stock of every warehouse, productId
// for the movements of every product. The movements also carry a limit of 500.
INSTANTIATE_TEST_SUITE_P(
    StockProviders, LiveLoadCheck,
    testing::Values(
        LiveLoadCase{"Products", watching(productsProvider), "inventory.products", "{}", {"products"}},
        LiveLoadCase{"Warehouses", watching(warehousesProvider), "inventory.warehouses", "{}", {"warehouses"}},
        LiveLoadCase{"OnHandOverEveryWarehouse", watching(onHandProvider), "inventory.onHandByProduct",
                     R"({"warehouseId":null})", {"stock_movements"}, Unwatched::kept, R"({"p1":12})"},
        LiveLoadCase{"OneProductPerWarehouse", watching(productStockProvider("p1")), "inventory.onHandByWarehouse",
                     R"({"productId":"p1"})", {"stock_movements"}, Unwatched::dropped, R"({"w1":2.5})"},
        LiveLoadCase{"MovementsOfOneProduct", watching(stockMovementsProvider(QString("p1"))), "inventory.movements",
                     R"({"productId":"p1","limit":500})", {"stock_movements"}, Unwatched::dropped},
        LiveLoadCase{"MovementsOfEveryProduct", watching(stockMovementsProvider(std::nullopt)), "inventory.movements",
                     R"({"productId":null,"limit":500})", {"stock_movements"}, Unwatched::dropped}),
    liveLoadCaseName);

class StockProvidersTest : public DataProvidersFixture
{
};

TEST_F(StockProvidersTest, QuantitiesKeepTheirFractions)
{
    // Whole, fractional and negative numbers are mixed on purpose: all must arrive as doubles,
    // with -1 neither refused nor raised to zero.
    answer("inventory.onHandByProduct", R"({"p1":12,"p2":0.5})");
    answer("inventory.onHandByWarehouse", R"({"w1":2.25,"w2":-1})");
    auto onHand = keepWatching(onHandProvider);
    auto perWarehouse = keepWatching(productStockProvider("p1"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return onHand->value() && perWarehouse->value(); }, 5000));
    EXPECT_EQ(*onHand->value(), (DoubleMap{{"p1", 12.0}, {"p2", 0.5}}));
    EXPECT_EQ(*perWarehouse->value(), (DoubleMap{{"w1", 2.25}, {"w2", -1.0}}));
}

// Four watches make three requests: the two of p1 share a stream, while p2 and the unfiltered
// stock each have their own.
TEST_F(StockProvidersTest, EachProductAndTheWholeStockLoadApart)
{
    answer("inventory.movements", "[]");
    keepWatching(stockMovementsProvider(QString("p1")));
    keepWatching(stockMovementsProvider(QString("p1")));
    keepWatching(stockMovementsProvider(QString("p2")));
    keepWatching(stockMovementsProvider(std::nullopt));
    ASSERT_TRUE(waitForSent("inventory.movements", 3));
    EXPECT_EQ(sentBodies("inventory.movements"), (QStringList{R"({"productId":"p1","limit":500})", R"({"productId":"p2","limit":500})",
                                     R"({"productId":null,"limit":500})"}));
}

TEST_F(StockProvidersTest, AProductNoScreenWatchesLoadsAfreshOnTheNextWatch)
{
    answer("inventory.onHandByWarehouse", R"({"w1":1})");
    {
        // The watch ends with this object at the closing brace, but not before the first load has
        // been sent.
        QObject screen;
        scope.ref().watch(productStockProvider("p1"), &screen, [](const tk::AsyncValue<DoubleMap> &) {});
        ASSERT_TRUE(waitForSent("inventory.onHandByWarehouse", 1));
    }
    // The provider leaves the scope some time after its last watcher, so this is polled. Watching
    // again earlier could find the old provider and send nothing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !scope.contains(productStockProvider("p1")); }, 5000));
    auto again = keepWatching(productStockProvider("p1"));
    // The second request proves a new load, since a value alone could have been the remembered
    // one.
    ASSERT_TRUE(waitForSent("inventory.onHandByWarehouse", 2));
    ASSERT_TRUE(oz::test::waitUntil([&] { return again->value() != nullptr; }, 5000));
    EXPECT_EQ(*again->value(), (DoubleMap{{"w1", 1.0}}));
}

} // namespace
} // namespace oz::accounting::test
