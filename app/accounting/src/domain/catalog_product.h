#pragma once
// A sale product as the quotation catalog sees it: its pricing method, base rate, minimum
// charge and the parameters a quote line must or may supply; and the option groups whose
// options carry rates of their own. Missing flags and lists take the catalog's defaults.
#include "accounting/src/domain/pricing_method.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct CatalogParam {
    QString code;
    QString label; // the code when none is stored
    QString type;  // "number" when none is stored
    bool required{};

    [[nodiscard]] static CatalogParam fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CatalogParam &, const CatalogParam &) = default;
};

struct CatalogProduct {
    QString id;
    QString name;
    std::optional<QString> category;
    PricingMethod pricingMethod{};
    qint64 salePriceMinor{}; // per m², piece, metre or fixed, by method
    std::optional<qint64> minChargeMinor;
    std::optional<QString> quoteText;
    bool applySmallAreaMultiplier = true;
    bool sizeRequired{};
    bool needsReview{};
    std::vector<CatalogParam> params;

    [[nodiscard]] static CatalogProduct fromJson(const tk::JsonNode &json);

    friend bool operator==(const CatalogProduct &, const CatalogProduct &) = default;
};

struct ProductOption {
    QString id;
    QString code;
    QString label;
    std::optional<qint64> rateMinor; // replaces the product's base rate when chosen
    std::optional<QString> quoteText;
    std::optional<QString> quoteTextValue;
    std::optional<QString> note;
    bool isDefault{};

    [[nodiscard]] static ProductOption fromJson(const tk::JsonNode &json);

    friend bool operator==(const ProductOption &, const ProductOption &) = default;
};

struct OptionGroup {
    QString id;
    QString saleProductId;
    QString code;
    QString label;
    bool required{};
    std::vector<ProductOption> options;

    [[nodiscard]] static OptionGroup fromJson(const tk::JsonNode &json);

    friend bool operator==(const OptionGroup &, const OptionGroup &) = default;
};

} // namespace oz::accounting
