#include "accounting/src/services/inventory_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_records.h"
#include "accounting/src/domain/dates.h"

#include "core/wire/json_writer.h"

namespace oz::accounting {

QCoro::Task<std::vector<Product>> InventoryService::products() const
{
    auto calling = m_api.call(QStringLiteral("inventory.products"));
    const tk::Json result = co_await calling;
    co_return rowsOf<Product>(result);
}

QCoro::Task<std::vector<Warehouse>> InventoryService::warehouses() const
{
    auto calling = m_api.call(QStringLiteral("inventory.warehouses"));
    const tk::Json result = co_await calling;
    co_return rowsOf<Warehouse>(result);
}

QCoro::Task<QString> InventoryService::saveProduct(ProductInput product, OpeningStock opening) const
{
    // Opening stock names no warehouse or day of its own: the server chooses them.
    auto calling = m_api.call(QStringLiteral("inventory.saveProduct"), JsonWriter()
                                                                           .add("product", product)
                                                                           .add("openingQuantity", opening.quantity)
                                                                           .add("openingUnitCostMinor", opening.unitCostMinor)
                                                                           .addWire("openingWarehouseId", nullptr)
                                                                           .addWire("openingDate", nullptr)
                                                                           .take());
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "inventory.saveProduct");
}

QCoro::Task<> InventoryService::deleteProduct(QString id) const
{
    auto calling = m_api.call(QStringLiteral("inventory.deleteProduct"), idArg(id));
    co_await calling;
}

QCoro::Task<QString> InventoryService::saveWarehouse(WarehouseInput warehouse) const
{
    auto calling = m_api.call(QStringLiteral("inventory.saveWarehouse"), JsonWriter()
                                                                             .add("id", warehouse.id)
                                                                             .add("code", warehouse.code)
                                                                             .add("name", warehouse.name)
                                                                             .add("address", warehouse.address)
                                                                             .add("isDefault", warehouse.isDefault)
                                                                             .add("isActive", warehouse.isActive)
                                                                             .take());
    const tk::Json result = co_await calling;
    co_return savedIdOf(result, "inventory.saveWarehouse");
}

QCoro::Task<DoubleMap> InventoryService::onHandByProduct() const
{
    // No warehouse filter: totals across all warehouses.
    auto calling = m_api.call(QStringLiteral("inventory.onHandByProduct"), JsonWriter().addWire("warehouseId", nullptr).take());
    const tk::Json result = co_await calling;
    co_return doubleMapOf(result);
}

QCoro::Task<DoubleMap> InventoryService::onHandByWarehouse(QString productId) const
{
    auto calling = m_api.call(QStringLiteral("inventory.onHandByWarehouse"), JsonWriter().add("productId", productId).take());
    const tk::Json result = co_await calling;
    co_return doubleMapOf(result);
}

QCoro::Task<std::vector<StockMovement>> InventoryService::movements(std::optional<QString> productId) const
{
    auto calling = m_api.call(QStringLiteral("inventory.movements"),
                              JsonWriter().add("productId", productId).add("limit", kMovementLimit).take());
    const tk::Json result = co_await calling;
    co_return rowsOf<StockMovement>(result);
}

QCoro::Task<> InventoryService::issueToProject(QString productId, QString warehouseId, QString projectId,
                                               double quantity, QDate date, QString notes) const
{
    auto calling = m_api.call(QStringLiteral("inventory.issueToProject"), JsonWriter()
                                                                              .add("productId", productId)
                                                                              .add("warehouseId", warehouseId)
                                                                              .add("projectId", projectId)
                                                                              .add("quantity", quantity)
                                                                              .add("date", dayKey(date))
                                                                              .add("notes", notes)
                                                                              .take());
    co_await calling;
}

QCoro::Task<> InventoryService::transfer(QString productId, QString fromWarehouseId, QString toWarehouseId,
                                         double quantity, QDate date, QString notes) const
{
    auto calling = m_api.call(QStringLiteral("inventory.transfer"), JsonWriter()
                                                                        .add("productId", productId)
                                                                        .add("fromWarehouseId", fromWarehouseId)
                                                                        .add("toWarehouseId", toWarehouseId)
                                                                        .add("quantity", quantity)
                                                                        .add("date", dayKey(date))
                                                                        .add("notes", notes)
                                                                        .take());
    co_await calling;
}

QCoro::Task<> InventoryService::adjust(StockAdjustment adjustment) const
{
    auto calling = m_api.call(QStringLiteral("inventory.adjust"), JsonWriter()
                                                                      .add("productId", adjustment.productId)
                                                                      .add("warehouseId", adjustment.warehouseId)
                                                                      .add("date", dayKey(adjustment.date))
                                                                      .add("countedQuantity", adjustment.countedQuantity)
                                                                      .add("quantityChange", adjustment.quantityChange)
                                                                      .add("unitCostMinor", adjustment.unitCostMinor)
                                                                      .add("reason", adjustment.reason)
                                                                      .take());
    co_await calling;
}

} // namespace oz::accounting
