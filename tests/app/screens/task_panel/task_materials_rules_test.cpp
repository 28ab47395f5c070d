/*
 * Pins down the rules behind the materials form as plain functions, with no window and no server:
 * how amounts, days and hints read, which typed text is a quantity, what a search finds, which
 * warehouse a record takes and when a total cost is shown. Each test feeds values in and compares
 * the result, so the tests share no state and can run in any order. "No answer" is an empty
 * optional throughout, never a zero or an empty text.
 */
#include "screens/task_panel/task_materials_rules.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Fills in what the search does not look at with fixed values, so a test names only the id, the
// name and, where it matters, the sku.
StockItemOption stockItem(const QString &id, const QString &name, const QString &sku = {})
{
    return {.id = id, .sku = sku, .name = name, .unit = QStringLiteral("m"), .onHand = 5};
}

TEST(TaskMaterialsRules, QuantitiesShowWholeOrToThreeDecimals)
{
    // The third decimal is rounded, not cut (1.23456 becomes 1.235), and trailing zeros go, so 2.5
    // does not read 2.500.
    const std::vector<std::pair<double, const char *>> cases{{3, "3"}, {2.5, "2.5"}, {1.23456, "1.235"}, {0.1, "0.1"},
                                                             {0.125, "0.125"}, {12.0, "12"}, {-4, "-4"}};
    for (const auto &[quantity, shown] : cases) {
        SCOPED_TRACE(quantity);
        EXPECT_EQ(materialQuantityText(quantity), QString::fromLatin1(shown));
    }
}

TEST(TaskMaterialsRules, OnlyAPositiveNumberWithAPointIsAQuantity)
{
    // Spaces around the number are dropped. "2,5" and "1e3" are refused although some number
    // parsers take them, and "0.000" is refused because its value is zero.
    const std::vector<std::pair<const char *, std::optional<double>>> cases{
        {" 1.5 ", 1.5}, {"3", 3.0}, {".5", 0.5}, {"2,5", std::nullopt}, {"abc", std::nullopt}, {"0", std::nullopt},
        {"-1", std::nullopt}, {"", std::nullopt}, {"1e3", std::nullopt}, {"1.2.3", std::nullopt}, {"0.000", std::nullopt}};
    for (const auto &[text, quantity] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(usedQuantityOf(QString::fromLatin1(text)), quantity);
    }
}

TEST(TaskMaterialsRules, TheDayIsTheLocalDayAndTheShortMonth)
{
    // Late evening catches a mix-up with UTC: in a zone behind it, 23:00 on the 7th is already the
    // 8th there.
    EXPECT_EQ(materialUsageDay(DateTime::local({.year = 2026, .month = 3, .day = 7, .hour = 23})), QStringLiteral("7 Mar"));
    EXPECT_EQ(materialUsageDay(DateTime::local({.year = 2026, .month = 12, .day = 31})), QStringLiteral("31 Dec"));
}

TEST(TaskMaterialsRules, TheSearchListsTheFirstEightMatchesInListOrder)
{
    std::vector<StockItemOption> items;
    for (int index = 0; index < 12; ++index)
        items.push_back(stockItem(QString::number(index), QStringLiteral("Vinyl sheet %1").arg(index)));
    // This item matches "sheet" by its sku only and comes 13th, so it must be missing from the
    // first eight but found by "fb-".
    items.push_back(stockItem(QStringLiteral("f"), QStringLiteral("Foam board"), QStringLiteral("FB-SHEET")));
    const std::vector<StockItemOption> found = matchingStockItems(items, QStringLiteral("  SHEET "));
    ASSERT_EQ(found.size(), std::size_t(kMaterialSearchRows));
    for (int index = 0; index < kMaterialSearchRows; ++index)
        EXPECT_EQ(found[std::size_t(index)].id, QString::number(index));
    EXPECT_EQ(matchingStockItems(items, QStringLiteral("fb-")).front().id, QStringLiteral("f")) << "the sku matches too";
    EXPECT_TRUE(matchingStockItems(items, QStringLiteral("canvas")).empty());
    // Blank text is trimmed to nothing and lists no items, rather than matching them all.
    EXPECT_TRUE(matchingStockItems(items, QStringLiteral("   ")).empty());
}

TEST(TaskMaterialsRules, ARecordTakesTheWarehouseTheUserSees)
{
    const WarehouseOption main{.id = QStringLiteral("w1"), .name = QStringLiteral("Main")};
    const WarehouseOption annex{.id = QStringLiteral("w2"), .name = QStringLiteral("Annex")};
    const WarehouseOption preferred{.id = QStringLiteral("w3"), .name = QStringLiteral("Yard"), .isDefault = true};
    // The order of the rules: with fewer than two warehouses there is no choice and no id; then
    // the chosen one if it is still offered, then the default, then the first in the list.
    EXPECT_EQ(recordWarehouseId({}, QStringLiteral("w1")), std::nullopt);
    EXPECT_EQ(recordWarehouseId({main, annex}, std::nullopt), QStringLiteral("w1"));
    EXPECT_EQ(recordWarehouseId({main, annex, preferred}, std::nullopt), QStringLiteral("w3"));
    EXPECT_EQ(recordWarehouseId({main, annex, preferred}, QStringLiteral("w2")), QStringLiteral("w2"));
    EXPECT_EQ(recordWarehouseId({main, annex}, QStringLiteral("gone")), QStringLiteral("w1")) << "a warehouse no longer offered";
    EXPECT_EQ(recordWarehouseId({main}, std::nullopt), std::nullopt) << "one warehouse: nothing to choose";
}

TEST(TaskMaterialsRules, TheCostFooterNeedsTheRightAndACost)
{
    const auto usage = [](std::optional<qint64> cost) {
        return MaterialUsageRecord{.id = QStringLiteral("r"), .name = QStringLiteral("Vinyl"), .quantity = 1, .costMinor = cost};
    };
    // A record without a cost is skipped: 1250 + 50 = 1300. When no record has a cost the result
    // is empty, so the footer is hidden instead of showing zero.
    EXPECT_EQ(materialCostTotal({.usage = {usage(1250), usage(std::nullopt), usage(50)}, .canSeeCost = true}), 1300);
    EXPECT_EQ(materialCostTotal({.usage = {usage(std::nullopt)}, .canSeeCost = true}), std::nullopt);
    EXPECT_EQ(materialCostTotal({.usage = {usage(1250)}, .canSeeCost = false}), std::nullopt);
}

TEST(TaskMaterialsRules, TheHintSaysWhyNothingIsSuggested)
{
    EXPECT_EQ(noSuggestionsHint(false), QStringLiteral("This task has no product yet, so nothing is suggested. Search for the item used."));
    EXPECT_EQ(noSuggestionsHint(true), QStringLiteral("Its product has no material groups yet. Search for the item used."));
    EXPECT_EQ(materialAmountOf(2, QStringLiteral("m"), QStringLiteral("Vinyl")), QStringLiteral("2 m of Vinyl"));
}

} // namespace
} // namespace oz::test
