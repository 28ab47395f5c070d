#pragma once
// The book-wide quotation pricing settings: the small-area table (pieces under 1 m² cost more
// per m²), how the server reads between its rows, and the rounding of unit prices. Rows keep
// the order they were stored in; the client never sorts them.
#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QString>

#include <vector>

namespace oz::accounting {

struct MultiplierPoint {
    double areaM2{};
    double multiplier{};

    [[nodiscard]] static MultiplierPoint fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const MultiplierPoint &, const MultiplierPoint &) = default;
};

struct PricingSettings {
    std::vector<MultiplierPoint> smallAreaTable;
    QString mode;       // "interpolate" or "step"
    qint64 roundToMinor{}; // 0 rounds to the smallest unit

    [[nodiscard]] static PricingSettings fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PricingSettings &, const PricingSettings &) = default;
};

} // namespace oz::accounting
