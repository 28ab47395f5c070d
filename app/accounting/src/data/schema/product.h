#pragma once
// One item that documents can sell or buy: a stock item counted in warehouses, a service or a
// non-stock item. Costs per unit are real numbers of minor units.
// The row of products as the books server returns it; Products describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Products;

struct Product : BooksRow<Product, Products> {
    QString id;
    QString sku;
    QString name;
    std::optional<QString> description;
    ProductKind kind{};
    QString unit;
    qint64 salePriceMinor{};
    qint64 purchasePriceMinor{};
    std::optional<QString> salesAccountId;
    std::optional<QString> purchaseAccountId;
    std::optional<QString> salesTaxCodeId;
    std::optional<QString> purchaseTaxCodeId;
    double reorderLevel{};
    double reorderQuantity{};
    double averageCost{};
    std::optional<QString> barcode;
    bool isActive{};
    QDateTime createdAt;
};

class Products final : public BooksTable<Products>
{
public:
    static constexpr auto kDescription = describeTable<Product>(
        "products", "Product",
        column("id", &Product::id, primaryKey),
        column("sku", &Product::sku, unique),
        column("name", &Product::name),
        column("description", &Product::description),
        column("kind", &Product::kind),
        column("unit", &Product::unit, defaultsTo("pcs")),
        column("sale_price_minor", &Product::salePriceMinor, defaultsTo(0)),
        column("purchase_price_minor", &Product::purchasePriceMinor, defaultsTo(0)),
        column("sales_account_id", &Product::salesAccountId),
        column("purchase_account_id", &Product::purchaseAccountId),
        column("sales_tax_code_id", &Product::salesTaxCodeId),
        column("purchase_tax_code_id", &Product::purchaseTaxCodeId),
        column("reorder_level", &Product::reorderLevel, defaultsTo(0.0)),
        column("reorder_quantity", &Product::reorderQuantity, defaultsTo(0.0)),
        column("average_cost", &Product::averageCost, defaultsTo(0.0)),
        column("barcode", &Product::barcode),
        column("is_active", &Product::isActive, defaultsTo(true)),
        column("created_at", &Product::createdAt, defaultsToNow));
};

} // namespace oz::accounting
