#pragma once
// What the inventory dialogs ask of the books: save or delete an item (with its opening stock),
// save a warehouse, and adjust, move or issue stock. A stock change has a pure refusal (the
// sentence the dialog shows instead of sending; none when it may go), checked again by the
// intent, which then throws it as an AccountingException. This header also brings the
// inventory records the dialogs fill in.
#include "accounting/src/services/inventory_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

// Save an item with its opening stock (none when the quantity is 0); the item's id.
[[nodiscard]] QCoro::Task<QString> saveItem(tk::Ref ref, ProductInput product, OpeningStock opening);
[[nodiscard]] QCoro::Task<> deleteItem(tk::Ref ref, QString productId);
// The warehouse's id.
[[nodiscard]] QCoro::Task<QString> saveWarehouseRecord(tk::Ref ref, WarehouseInput warehouse);

// What the stock dialog does to an item's stock in one warehouse: count or change it, move it
// to another warehouse, or issue it to a project.
enum class StockMode { adjust, transfer, issue };

// A stock change as the dialog holds it; a quantity that does not read as a number is none.
struct StockDraft {
    StockMode mode = StockMode::adjust;
    QString productId;
    std::optional<QString> warehouseId;
    std::optional<QString> targetId;  // where a transfer goes
    std::optional<QString> projectId; // what an issue is for
    std::optional<double> quantity;
    bool counted = false;             // an adjustment: the quantity counted, not the change
    std::optional<qint64> unitCostMinor;
    QDate date;
    QString note;

    friend bool operator==(const StockDraft &, const StockDraft &) = default;
};

// "Enter a quantity and choose a warehouse." without either; then an issue without a project
// "Choose a project.", a transfer without a target "Choose where to move the stock.".
[[nodiscard]] std::optional<QString> stockRefusal(const StockDraft &draft);
[[nodiscard]] QCoro::Task<> changeStock(tk::Ref ref, StockDraft draft);

} // namespace oz::accounting
