/*
 * Checks the plain functions behind the item list, listedItems and inventoryFigures, with
 * hand-built products and an on-hand map and no screen. Two tests pass products, map, filter and
 * search text to listedItems and read back rows with their low flag; the third reads the sums from
 * inventoryFigures. An item missing from the map counts as having none on hand. The tests share no
 * state, only the helpers that build an item and collect row ids.
 */
#include "accounting/src/ui/screens/inventory/inventory_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace oz::accounting::test {
namespace {

// The sku is the id in upper case, so the id also decides whether a search finds the item: "ab2"
// gets the sku "AB2" and is found by "ab", while "s7" is not.
Product inventoryRulesItem(const QString &id, ProductKind kind = ProductKind::stock, double reorderLevel = 0, bool active = true)
{
    Product made;
    made.id = id;
    made.sku = id.toUpper();
    made.name = QStringLiteral("Item ") + id;
    made.kind = kind;
    made.reorderLevel = reorderLevel;
    made.isActive = active;
    return made;
}

QStringList inventoryRulesIds(const std::vector<ItemRow> &rows)
{
    QStringList ids;
    for (const ItemRow &row : rows)
        ids << row.item.id;
    return ids;
}

TEST(InventoryRules, AnItemIsLowAtOrBelowAPositiveLevelWhileActiveAndStocked)
{
    struct Case {
        const char *name;
        Product item;
        std::optional<double> onHand; // none: not in the map
        bool low;
    };
    // The comparison includes the level itself: at level 5, 5 on hand is low and 5.5 is not. A
    // level of zero or less turns the mark off, even with -4 on hand against -1, and so does NaN.
    const Case cases[] = {
        {"exactly_at_the_level", inventoryRulesItem("a", ProductKind::stock, 5), 5, true},
        {"just_above", inventoryRulesItem("a", ProductKind::stock, 5), 5.5, false},
        {"below", inventoryRulesItem("a", ProductKind::stock, 5), 2, true},
        {"level_zero_with_nothing", inventoryRulesItem("a", ProductKind::stock, 0), 0, false},
        {"negative_level", inventoryRulesItem("a", ProductKind::stock, -1), -4, false},
        {"level_not_a_number", inventoryRulesItem("a", ProductKind::stock, std::numeric_limits<double>::quiet_NaN()), 0, false},
        {"archived", inventoryRulesItem("a", ProductKind::stock, 5, false), 1, false},
        {"service", inventoryRulesItem("a", ProductKind::service, 5), 0, false},
        {"non_stock", inventoryRulesItem("a", ProductKind::nonStock, 5), std::nullopt, false},
        {"absent_counts_as_none", inventoryRulesItem("a", ProductKind::stock, 1), std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The unrelated entry keeps the map from being empty, so the case without onHand covers a
        // missing key in a filled map.
        InventoryOnHand onHand{{QStringLiteral("other"), 0}};
        if (c.onHand)
            onHand.insert(c.item.id, *c.onHand);
        // ItemFilter::all leaves archived items out, so the archived case has to be listed under
        // its own filter to give a row whose flag can be read.
        const std::vector<ItemRow> rows = listedItems({c.item}, onHand, c.item.isActive ? ItemFilter::all : ItemFilter::archived, QString());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].low, c.low);
    }
}

TEST(InventoryRules, EachItemsValueIsRoundedBeforeItIsAdded)
{
    // One unit at 0.4 rounds to 0 for each of the two items; rounding only the sum of 0.8 would
    // give 1. The archived item adds 2 x 150.5 = 301.
    Product first = inventoryRulesItem("p1");
    first.averageCost = 0.4;
    Product second = inventoryRulesItem("p2");
    second.averageCost = 0.4;
    Product archived = inventoryRulesItem("old", ProductKind::stock, 0, false);
    archived.averageCost = 150.5;
    Product service = inventoryRulesItem("fit", ProductKind::service);
    service.averageCost = 99;
    Product absent = inventoryRulesItem("none", ProductKind::stock, 3);
    absent.averageCost = 10;
    // The service has 7 in the map on purpose: if its kind were ignored, it would add 7 units and
    // 7 x 99 = 693 to the value. "none" has no entry, so its level of 3 makes it the one low item.
    const InventoryOnHand onHand{{"p1", 1}, {"p2", 1}, {"old", 2}, {"fit", 7}};

    EXPECT_EQ(inventoryFigures({first, second}, onHand).valueMinor, 0) << "0.4 and 0.4 are each 0, not 1 together";
    const InventoryFigures figures = inventoryFigures({first, second, archived, service, absent}, onHand);
    EXPECT_EQ(figures.valueMinor, 301) << "the archived item adds its 301, the item without stock nothing";
    EXPECT_EQ(figures.unitsOnHand, 4) << "only stock items, archived ones too";
    EXPECT_EQ(figures.activeItems, 4);
    EXPECT_EQ(figures.activeStock, 3);
    EXPECT_EQ(figures.low, 1) << "the active item with nothing on hand";
}

TEST(InventoryRules, FiltersThenSearchKeepTheListsOrder)
{
    Product tableStand = inventoryRulesItem("s1");
    tableStand.name = QStringLiteral("Table stand");
    Product skuMatch = inventoryRulesItem("ab2", ProductKind::service);
    skuMatch.name = QStringLiteral("Vinyl");
    Product barcodeMatch = inventoryRulesItem("s3", ProductKind::nonStock);
    barcodeMatch.barcode = QStringLiteral("50AB77");
    // "Lab ab" holds "ab" twice, once after a space. That makes it the only item a search for "
    // ab" finds, whereas "Table stand" matches only without the space.
    Product spaced = inventoryRulesItem("s5");
    spaced.name = QStringLiteral("Lab ab");
    Product archived = inventoryRulesItem("ab6", ProductKind::service, 0, false);
    Product low = inventoryRulesItem("s7", ProductKind::stock, 2);
    const std::vector<Product> items{tableStand, skuMatch, barcodeMatch, spaced, archived, low};
    // "s7" sits exactly at its level of 2, which is enough for the low filter. "s1" and "s5" have
    // a level of 0 and can't be low.
    const InventoryOnHand onHand{{"s1", 9}, {"s5", 9}, {"s7", 2}};

    struct Case {
        const char *name;
        ItemFilter filter;
        const char *search;
        QStringList ids;
    };
    const Case cases[] = {
        {"all_is_every_active_item", ItemFilter::all, "", {"s1", "ab2", "s3", "s5", "s7"}},
        {"stock", ItemFilter::stock, "", {"s1", "s5", "s7"}},
        {"services_and_non_stock", ItemFilter::services, "", {"ab2", "s3"}},
        {"low", ItemFilter::low, "", {"s7"}},
        {"archived_only_here", ItemFilter::archived, "", {"ab6"}},
        {"sku_name_or_barcode_in_any_case", ItemFilter::all, "ab", {"s1", "ab2", "s3", "s5"}},
        {"a_leading_space_is_looked_for", ItemFilter::all, " ab", {"s5"}},
        {"search_after_the_filter", ItemFilter::archived, "ab", {"ab6"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The id lists are compared in order, so a result with the right items in another order
        // fails too.
        EXPECT_EQ(inventoryRulesIds(listedItems(items, onHand, c.filter, QString::fromLatin1(c.search))), c.ids);
    }
    const std::vector<ItemRow> lows = listedItems(items, onHand, ItemFilter::low, {});
    ASSERT_EQ(lows.size(), 1U);
    EXPECT_EQ(lows[0].onHand, 2);
    EXPECT_TRUE(lows[0].low);
}

} // namespace
} // namespace oz::accounting::test
