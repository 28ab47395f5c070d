/*
 * Sends the inventory requests through the shared BooksApi: lists of items, warehouses and
 * movements, stock on hand, saves, and stock operations done by hand. Arguments are built with
 * JsonWriter, whose take() ends each chain and hands over the finished object. Lists and quantity
 * maps are decoded from the reply, saves yield an id, and the stock operations yield nothing. No
 * stock figure is computed or kept here, so after an operation the quantities have to be asked for
 * again.
 */
#include "accounting/src/services/inventory_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/services/books_call.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<Product>> InventoryService::products() const
{
    return m_api.call(QStringLiteral("inventory.products"), tk::Json::object(), &rowsOf<Product>);
}

QCoro::Task<std::vector<Warehouse>> InventoryService::warehouses() const
{
    return m_api.call(QStringLiteral("inventory.warehouses"), tk::Json::object(), &rowsOf<Warehouse>);
}

// The opening cost is per unit, not for the whole stock: 12 pieces at 350 each go out as quantity
// 12 and cost 350, not 4200. A caller that leaves `opening` out sends a quantity of 0.
QCoro::Task<QString> InventoryService::saveProduct(ProductInput product, OpeningStock opening) const
{
    // Opening stock names no warehouse or day of its own: the server chooses them.
    return callForText(m_api, QStringLiteral("inventory.saveProduct"),
                       JsonWriter()
                           .add("product", product)
                           .add("openingQuantity", opening.quantity)
                           .add("openingUnitCostMinor", opening.unitCostMinor)
                           .addWire("openingWarehouseId", nullptr)
                           .addWire("openingDate", nullptr)
                           .take());
}

// Hands on the task from callForNothing, so there is no await here and the caller's await covers
// the whole request.
QCoro::Task<> InventoryService::deleteProduct(QString id) const
{
    return callForNothing(m_api, QStringLiteral("inventory.deleteProduct"), idArg(id));
}

// The fields are listed one by one, so a field added to WarehouseInput is not sent until it is
// added here too. A product, by contrast, is written as a whole under one key.
QCoro::Task<QString> InventoryService::saveWarehouse(WarehouseInput warehouse) const
{
    return callForText(m_api, QStringLiteral("inventory.saveWarehouse"),
                       JsonWriter()
                           .add("id", warehouse.id)
                           .add("code", warehouse.code)
                           .add("name", warehouse.name)
                           .add("address", warehouse.address)
                           .add("isDefault", warehouse.isDefault)
                           .add("isActive", warehouse.isActive)
                           .take());
}

QCoro::Task<DoubleMap> InventoryService::onHandByProduct() const
{
    // No warehouse filter: totals across all warehouses.
    return m_api.call(QStringLiteral("inventory.onHandByProduct"), JsonWriter().addWire("warehouseId", nullptr).take(),
                      &doubleMapOf);
}

// Gives the split of one item's stock, keyed by warehouse id, where onHandByProduct gives the
// totals keyed by item id. Both maps have the same type, so take care not to mix up their keys.
QCoro::Task<DoubleMap> InventoryService::onHandByWarehouse(QString productId) const
{
    return m_api.call(QStringLiteral("inventory.onHandByWarehouse"), JsonWriter().add("productId", productId).take(),
                      &doubleMapOf);
}

// The limit is sent with or without an item. An item with 700 movements gives its newest 500, and
// without an item all items share those 500 places.
QCoro::Task<std::vector<StockMovement>> InventoryService::movements(std::optional<QString> productId) const
{
    return m_api.call(QStringLiteral("inventory.movements"),
                      JsonWriter().add("productId", productId).add("limit", kMovementLimit).take(),
                      &rowsOf<StockMovement>);
}

// The item, warehouse and project ids are all QString, so swapped arguments still compile; keep to
// the declared order. The date is sent as a day key without a time.
QCoro::Task<> InventoryService::issueToProject(QString productId, QString warehouseId, QString projectId,
                                               double quantity, QDate date, QString notes) const
{
    return callForNothing(m_api, QStringLiteral("inventory.issueToProject"),
                          JsonWriter()
                              .add("productId", productId)
                              .add("warehouseId", warehouseId)
                              .add("projectId", projectId)
                              .add("quantity", quantity)
                              .add("date", dayKey(date))
                              .add("notes", notes)
                              .take());
}

// One request names both warehouses, so moving 5 from A to B is a single call with quantity 5, not
// an issue followed by a receipt. The order of the two warehouse ids sets the direction.
QCoro::Task<> InventoryService::transfer(QString productId, QString fromWarehouseId, QString toWarehouseId,
                                         double quantity, QDate date, QString notes) const
{
    return callForNothing(m_api, QStringLiteral("inventory.transfer"),
                          JsonWriter()
                              .add("productId", productId)
                              .add("fromWarehouseId", fromWarehouseId)
                              .add("toWarehouseId", toWarehouseId)
                              .add("quantity", quantity)
                              .add("date", dayKey(date))
                              .add("notes", notes)
                              .take());
}

// Both quantity fields are passed on as they stand, so the caller must have set exactly one. If
// the books hold 10 and the count finds 8, send either countedQuantity 8 or quantityChange -2.
QCoro::Task<> InventoryService::adjust(StockAdjustment adjustment) const
{
    return callForNothing(m_api, QStringLiteral("inventory.adjust"),
                          JsonWriter()
                              .add("productId", adjustment.productId)
                              .add("warehouseId", adjustment.warehouseId)
                              .add("date", dayKey(adjustment.date))
                              .add("countedQuantity", adjustment.countedQuantity)
                              .add("quantityChange", adjustment.quantityChange)
                              .add("unitCostMinor", adjustment.unitCostMinor)
                              .add("reason", adjustment.reason)
                              .take());
}

} // namespace oz::accounting
