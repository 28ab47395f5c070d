#pragma once
// The organization's quotation catalog: the active sale products in the server's order and the
// currency of the books, in which every price is an integer of minor units.
#include "core/models/quote_product.h"

#include <optional>
#include <vector>

namespace oz {

struct QuoteCatalog final {
    [[nodiscard]] const QuoteProduct *byId(const std::optional<QString> &id) const;
    // "AED 1,234,567.89": the code and the grouped amount with the currency's decimals.
    [[nodiscard]] QString money(qint64 minor) const;

    std::vector<QuoteProduct> products;
    QString currencyCode;
    int currencyDecimals = 2;

    friend bool operator==(const QuoteCatalog &, const QuoteCatalog &) = default;
};

} // namespace oz
