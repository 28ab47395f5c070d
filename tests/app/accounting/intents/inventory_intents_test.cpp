#include "accounting/src/intents/inventory_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

StockDraft stockDraft(StockMode mode)
{
    return {.mode = mode,
            .productId = QStringLiteral("vinyl"),
            .warehouseId = QStringLiteral("main"),
            .quantity = 4,
            .date = QDate(2026, 3, 14)};
}

TEST(InventoryIntents, AStockChangeNeedsAQuantityAWarehouseAndWhatItsModeMovesTo)
{
    const QString basics = QStringLiteral("Enter a quantity and choose a warehouse.");
    StockDraft noQuantity = stockDraft(StockMode::adjust);
    noQuantity.quantity.reset();
    StockDraft noWarehouse = stockDraft(StockMode::transfer);
    noWarehouse.warehouseId.reset();
    StockDraft moved = stockDraft(StockMode::transfer);
    moved.targetId = QStringLiteral("van");
    StockDraft issued = stockDraft(StockMode::issue);
    issued.projectId = QStringLiteral("p7");
    StockDraft counted = stockDraft(StockMode::adjust);
    counted.counted = true;
    counted.quantity = 0;
    struct StockCase {
        const char *name;
        StockDraft draft;
        std::optional<QString> refusal;
    };
    for (const StockCase &each : {
             StockCase{"adjust", stockDraft(StockMode::adjust), std::nullopt},
             StockCase{"counted_to_zero", counted, std::nullopt},
             StockCase{"no_quantity", noQuantity, basics},
             // The basics come first, whatever the mode lacks besides.
             StockCase{"no_warehouse_nor_target", noWarehouse, basics},
             StockCase{"transfer_without_target", stockDraft(StockMode::transfer), QStringLiteral("Choose where to move the stock.")},
             StockCase{"transfer", moved, std::nullopt},
             StockCase{"issue_without_project", stockDraft(StockMode::issue), QStringLiteral("Choose a project.")},
             StockCase{"issue", issued, std::nullopt},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(stockRefusal(each.draft), each.refusal);
    }
}

TEST(InventoryIntents, AStockChangeRefusesWhatItsRefusalRefusesWithoutReachingTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    const QString refusal = refusalOf(changeStock(scope.ref(), stockDraft(StockMode::issue)));
    EXPECT_EQ(refusal, QStringLiteral("Choose a project."));
}

} // namespace
} // namespace oz::accounting
