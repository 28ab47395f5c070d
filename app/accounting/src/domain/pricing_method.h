#pragma once
// How a catalog product is priced, with its wire text and label. An unrecognised wire value is
// priced per piece, the method that needs nothing of the quote line.
#include <toolkit/json/json_node.h>

#include <QLatin1String>
#include <QString>

namespace oz::accounting {

enum class PricingMethod { perSqm, perPiece, perLinearM, fixed, manual };

struct PricingMethodX {
    // "per_sqm", "per_piece", "per_linear_m", "fixed", "manual".
    [[nodiscard]] static QLatin1String wire(PricingMethod method);
    [[nodiscard]] static QString label(PricingMethod method);
    // Exactly one of the wire texts, else perPiece (null, other texts and non-texts alike).
    [[nodiscard]] static PricingMethod parse(const tk::JsonNode &json);
};

} // namespace oz::accounting
