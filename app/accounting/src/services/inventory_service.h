#pragma once
// The inventory area of the books ("inventory.*"): items and warehouses, stock on hand, the
// stock ledger, and the stock operations done by hand (issue to a project, transfer, adjust).
// The server keeps the stock at weighted average cost. Holds the books client and nothing
// else; Books makes one on first use.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/stock_movement.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/product_input.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

// A warehouse as its dialog saves it; a new one has no id.
struct WarehouseInput {
    std::optional<QString> id;
    QString code;
    QString name;
    std::optional<QString> address;
    bool isDefault{};
    bool isActive = true;

    friend bool operator==(const WarehouseInput &, const WarehouseInput &) = default;
};

// A count or a correction: exactly one of countedQuantity (what the count found) and
// quantityChange (signed) is set. unitCostMinor prices an increase; none uses the average cost.
struct StockAdjustment {
    QString productId;
    QString warehouseId;
    QDate date;
    std::optional<double> countedQuantity;
    std::optional<double> quantityChange;
    std::optional<double> unitCostMinor;
    QString reason;

    friend bool operator==(const StockAdjustment &, const StockAdjustment &) = default;
};

// The stock a new item starts with; a quantity of 0 brings none.
struct OpeningStock {
    double quantity{};
    std::optional<qint64> unitCostMinor;

    friend bool operator==(const OpeningStock &, const OpeningStock &) = default;
};

class InventoryService final
{
public:
    // How many of the newest movements one list holds.
    static constexpr int kMovementLimit = 500;

    explicit InventoryService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<Product>> products() const;
    [[nodiscard]] QCoro::Task<std::vector<Warehouse>> warehouses() const;
    // The saved item's id.
    [[nodiscard]] QCoro::Task<QString> saveProduct(ProductInput product, OpeningStock opening = {}) const;
    [[nodiscard]] QCoro::Task<> deleteProduct(QString id) const;
    // The saved warehouse's id.
    [[nodiscard]] QCoro::Task<QString> saveWarehouse(WarehouseInput warehouse) const;

    // Item id to quantity on hand across all warehouses; an item without stock is missing.
    [[nodiscard]] QCoro::Task<DoubleMap> onHandByProduct() const;
    // Warehouse id to the quantity of the item on hand there.
    [[nodiscard]] QCoro::Task<DoubleMap> onHandByWarehouse(QString productId) const;
    // The item's movements, or every item's for none.
    [[nodiscard]] QCoro::Task<std::vector<StockMovement>> movements(std::optional<QString> productId) const;

    [[nodiscard]] QCoro::Task<> issueToProject(QString productId, QString warehouseId, QString projectId,
                                               double quantity, QDate date, QString notes) const;
    [[nodiscard]] QCoro::Task<> transfer(QString productId, QString fromWarehouseId, QString toWarehouseId,
                                         double quantity, QDate date, QString notes) const;
    [[nodiscard]] QCoro::Task<> adjust(StockAdjustment adjustment) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
