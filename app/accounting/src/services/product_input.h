#pragma once
// An item as the item dialog saves it ("inventory.saveProduct"): the editable fields of a
// product and nothing the server holds (average cost, creation time). Every key is written,
// nulls included.
#include "accounting/src/data/enums.h"

#include <toolkit/json/json.h>

#include <QString>

#include <optional>

namespace oz::accounting {

struct ProductInput {
    std::optional<QString> id; // none for a new item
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
    double reorderLevel{}; // 0 for none
    double reorderQuantity{};
    std::optional<QString> barcode;
    bool isActive = true;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ProductInput &, const ProductInput &) = default;
};

} // namespace oz::accounting
