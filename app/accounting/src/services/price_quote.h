#pragma once
// The server's answer to "what does this contact pay for this quantity of this product":
// the unit price, the rule that gave it, and a sentence for the user saying so.
#include "core/wire/enum_names.h"

#include <toolkit/json/json_node.h>

#include <QString>

#include <array>
#include <string_view>

namespace oz::accounting {

// customerSpecial: the contact's special price; priceListBreak: an explicit price on the
// contact's price list; priceListAdjustment: the standard price changed by the list's
// percentage; standard: the product's standard price.
enum class PriceSource { customerSpecial, priceListBreak, priceListAdjustment, standard };

struct PriceQuote {
    qint64 unitPriceMinor{};
    PriceSource source{};
    QString explanation;

    // Names are compared exactly: "Standard" fails, as does a missing key.
    [[nodiscard]] static PriceQuote fromJson(const tk::JsonNode &json);

    friend bool operator==(const PriceQuote &, const PriceQuote &) = default;
};

} // namespace oz::accounting

namespace oz {

template<>
struct EnumNames<accounting::PriceSource> {
    static constexpr std::string_view kType = "PriceSource";
    static constexpr std::array<std::string_view, 4> kNames{"customerSpecial", "priceListBreak",
                                                            "priceListAdjustment", "standard"};
};

} // namespace oz
