/*
 * Turns a pricing method into its wire text or label by using the enum's value as a table index,
 * and turns a wire text back into a method by its position in the same table.
 */
#include "accounting/src/domain/pricing_method.h"

#include <array>

namespace oz::accounting {
namespace {

// Both tables must keep the declaration order of PricingMethod, or methods get another's text.
constexpr std::array<const char *, 5> kWires{"per_sqm", "per_piece", "per_linear_m", "fixed", "manual"};
constexpr std::array<const char *, 5> kLabels{"Per m²", "Per piece", "Per linear metre", "Fixed amount",
                                              "Priced by hand"};

} // namespace

QLatin1String PricingMethodX::wire(PricingMethod method)
{
    return QLatin1String(kWires[std::size_t(method)]);
}

QString PricingMethodX::label(PricingMethod method)
{
    // UTF-8, as the "²" in one label is not ASCII.
    return QString::fromUtf8(kLabels[std::size_t(method)]);
}

PricingMethod PricingMethodX::parse(const tk::JsonNode &json)
{
    if (json.isText()) {
        for (std::size_t i = 0; i < kWires.size(); ++i) {
            if (json.textValue() == kWires[i])
                return PricingMethod(i);
        }
    }
    return PricingMethod::perPiece;
}

} // namespace oz::accounting
