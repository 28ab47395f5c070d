#pragma once
// An active sale product of the quotation catalog with its inputs and option groups.
#include "core/models/quote_option_group.h"
#include "core/models/quote_param.h"

#include <optional>
#include <vector>

namespace oz {

struct QuoteProduct final {
    // The option groups come from their own reply and are given here. Throws DecodeError;
    // "pricingMethod", "sizeRequired" and "needsReview" are checked for type, not kept.
    [[nodiscard]] static QuoteProduct fromJson(const tk::JsonNode &json, std::vector<QuoteOptionGroup> optionGroups);

    QString id;
    QString code;
    QString name;
    std::optional<QString> category;
    std::vector<QuoteParam> params;
    std::vector<QuoteOptionGroup> optionGroups;

    friend bool operator==(const QuoteProduct &, const QuoteProduct &) = default;
};

} // namespace oz
