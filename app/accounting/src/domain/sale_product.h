#pragma once
// What the organization sells and quotes (a banner per m², an installation): code, unit, sale
// price, where its sales are booked, and its bill of materials, the stock products one unit
// consumes. Read as the server lists them; saved as the product dialog sends them.
#include <toolkit/json/json.h>

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct SaleProduct {
    QString id;
    QString code;
    QString name;
    std::optional<QString> description;
    QString unit;
    qint64 salePriceMinor = 0; // per unit
    std::optional<QString> salesAccountId;
    std::optional<QString> salesTaxCodeId;
    bool isActive = false; // offered for sale

    // Throws DecodeError on a missing or mistyped key.
    [[nodiscard]] static SaleProduct fromJson(const tk::Json &json);

    friend bool operator==(const SaleProduct &, const SaleProduct &) = default;
};

// One line of a sale product's bill of materials.
struct SaleProductMaterial {
    QString id;
    QString saleProductId;
    QString productId; // the stock product consumed
    double quantity = 0; // per unit sold

    [[nodiscard]] static SaleProductMaterial fromJson(const tk::Json &json);

    friend bool operator==(const SaleProductMaterial &, const SaleProductMaterial &) = default;
};

struct SaleProductMaterialInput {
    QString productId;
    double quantity = 0;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SaleProductMaterialInput &, const SaleProductMaterialInput &) = default;
};

struct SaleProductInput {
    std::optional<QString> id;   // none for a new product
    std::optional<QString> code; // sent trimmed; none: the server gives the next code
    QString name;
    QString description; // blank is none
    QString unit;
    qint64 salePriceMinor = 0;
    std::optional<QString> salesAccountId;
    std::optional<QString> salesTaxCodeId;
    bool isActive = true;
    std::vector<SaleProductMaterialInput> materials; // the whole bill, in order

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SaleProductInput &, const SaleProductInput &) = default;
};

// What a save stored.
struct SavedSaleProduct {
    QString code;
    QString id;

    friend bool operator==(const SavedSaleProduct &, const SavedSaleProduct &) = default;
};

} // namespace oz::accounting
