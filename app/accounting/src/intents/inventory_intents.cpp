/*
 * Sends the inventory dialogs' saves and stock changes to the books' inventory service. Item and
 * warehouse saves pass straight through; a stock change goes by the draft's mode to one of three
 * service calls. stockRefusal guards that path: it proves the optionals which the chosen branch
 * dereferences, so a mode added later needs its required fields tested there as well.
 */
#include "accounting/src/intents/inventory_intents.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<QString> saveItem(tk::Ref ref, ProductInput product, OpeningStock opening)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->inventory().saveProduct(std::move(product), opening);
}

QCoro::Task<> deleteItem(tk::Ref ref, QString productId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->inventory().deleteProduct(std::move(productId));
}

QCoro::Task<QString> saveWarehouseRecord(tk::Ref ref, WarehouseInput warehouse)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->inventory().saveWarehouse(std::move(warehouse));
}

std::optional<QString> stockRefusal(const StockDraft &draft)
{
    // Presence is tested, not value: a quantity of 0 passes, so a count that finds nothing can be
    // sent.
    if (!draft.quantity || !draft.warehouseId)
        return QStringLiteral("Enter a quantity and choose a warehouse.");
    if (draft.mode == StockMode::issue && !draft.projectId)
        return QStringLiteral("Choose a project.");
    if (draft.mode == StockMode::transfer && !draft.targetId)
        return QStringLiteral("Choose where to move the stock.");
    return std::nullopt;
}

QCoro::Task<> changeStock(tk::Ref ref, StockDraft draft)
{
    if (const std::optional<QString> refusal = stockRefusal(draft))
        throw AccountingException(*refusal);
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    InventoryService &inventory = books->inventory();
    switch (draft.mode) {
    case StockMode::issue:
        co_await inventory.issueToProject(draft.productId, *draft.warehouseId, *draft.projectId, *draft.quantity, draft.date, draft.note);
        co_return;
    case StockMode::transfer:
        co_await inventory.transfer(draft.productId, *draft.warehouseId, *draft.targetId, *draft.quantity, draft.date, draft.note);
        co_return;
    // Exactly one of the two quantity fields is set, by the counted flag: 12 counted sends
    // countedQuantity 12 and no change, while -3 uncounted sends quantityChange -3 and no count.
    // The unit cost goes from whole minor units to a double, and none stays none.
    case StockMode::adjust: {
        // Made before the await: a temporary in a co_await expression is destroyed twice by GCC 12.
        StockAdjustment adjustment{.productId = draft.productId,
                                   .warehouseId = *draft.warehouseId,
                                   .date = draft.date,
                                   .countedQuantity = draft.counted ? draft.quantity : std::nullopt,
                                   .quantityChange = draft.counted ? std::nullopt : draft.quantity,
                                   .unitCostMinor = draft.unitCostMinor ? std::optional(double(*draft.unitCostMinor)) : std::nullopt,
                                   .reason = draft.note};
        co_await inventory.adjust(std::move(adjustment));
        co_return;
    }
    }
}

} // namespace oz::accounting
