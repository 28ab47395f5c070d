#pragma once
// A product's pricing as the product-pricing dialog saves it ("catalog.savePricing"). Rates
// are real numbers of MAJOR units here, unlike the minor units the catalog reads back. The
// wire form trims texts: a blank quote text or category goes as null, a blank label as the
// code.
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/pricing_method.h"

#include <toolkit/json/json.h>

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct OptionPricing {
    QString code;
    QString label;
    std::optional<double> rate;
    QString quoteText;
    QString quoteTextValue;
    std::optional<QString> note;
    bool isDefault{};

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OptionPricing &, const OptionPricing &) = default;
};

struct OptionGroupPricing {
    QString code;
    QString label;
    bool required{};
    std::vector<OptionPricing> options;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const OptionGroupPricing &, const OptionGroupPricing &) = default;
};

struct ProductPricing {
    PricingMethod pricingMethod{};
    std::optional<double> baseRate; // none: the field is empty or not an amount
    std::optional<double> minCharge;
    QString quoteText;
    QString category;
    bool applySmallAreaMultiplier = true;
    bool sizeRequired{};
    bool needsReview{};
    std::vector<CatalogParam> params;
    std::vector<OptionGroupPricing> optionGroups;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ProductPricing &, const ProductPricing &) = default;
};

} // namespace oz::accounting
