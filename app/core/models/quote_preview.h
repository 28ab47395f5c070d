#pragma once
// The server's price of one printed piece: unit price and amount in minor units (when it could
// price it), the description it wrote, and whether a person should review the price.
#include <toolkit/json/json_node.h>

#include <QString>

#include <optional>

namespace oz {

struct QuotePreview final {
    [[nodiscard]] static QuotePreview fromJson(const tk::JsonNode &json);

    std::optional<qint64> unitPriceMinor;
    std::optional<qint64> amountMinor;
    QString description;
    bool needsReview = false;

    friend bool operator==(const QuotePreview &, const QuotePreview &) = default;
};

} // namespace oz
