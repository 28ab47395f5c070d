#pragma once
// One line of a quote as the server priced and stored it, with where its unit price came from
// and the server's breakdown of that price (area, rate, multiplier, rounding, minimum charge).
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace oz::accounting {

// base: the catalog product's base rate; option: a chosen option's rate; manual: typed by
// hand; overridden: a computed price a user replaced.
enum class LinePriceSource { base, option, manual, overridden };

struct QuoteLine {
    QString id;
    std::optional<QString> productId;
    std::optional<QString> description;
    double quantity{};
    std::optional<QString> unit;
    qint64 unitPriceMinor{};
    double discountPercent{};
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId;
    qint64 netMinor{};
    qint64 taxMinor{};
    std::optional<QString> saleProductId;
    std::optional<LinePriceSource> priceSource;
    // An object: "areaM2", "rateMinor", "rateSource", "multiplier", "rawMinor", "roundedMinor",
    // "minApplied", each optional.
    std::optional<tk::Json> breakdown;
    bool needsReview{};
    bool generated{};

    [[nodiscard]] static QuoteLine fromJson(const tk::JsonNode &json);

    friend bool operator==(const QuoteLine &, const QuoteLine &) = default;
};

} // namespace oz::accounting

namespace oz {

template<>
struct EnumNames<accounting::LinePriceSource> {
    static constexpr std::string_view kType = "LinePriceSource";
    static constexpr std::array<std::string_view, 4> kNames{"base", "option", "manual", "overridden"};
};

} // namespace oz
