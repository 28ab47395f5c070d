/*
 * Converts the quotation pricing settings and the rows of their small-area table from and to JSON.
 * Both directions use the same keys, so a key changed in one must be changed in the other.
 */
#include "accounting/src/services/pricing_settings.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

namespace oz::accounting {

MultiplierPoint MultiplierPoint::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MultiplierPoint");
    return MultiplierPoint{.areaM2 = r.required<double>("areaM2"), .multiplier = r.required<double>("multiplier")};
}

tk::Json MultiplierPoint::toJson() const
{
    return JsonWriter().add("areaM2", areaM2).add("multiplier", multiplier).take();
}

PricingSettings PricingSettings::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "PricingSettings");
    // The mode is kept as whatever text arrives, so a name other than the two known ones is loaded
    // and written back unchanged.
    return PricingSettings{.smallAreaTable = r.list("smallAreaTable", &MultiplierPoint::fromJson),
                           .mode = r.required<QString>("mode"),
                           .roundToMinor = r.required<TruncatedInteger>("roundToMinor").value};
}

tk::Json PricingSettings::toJson() const
{
    return JsonWriter()
        .add("smallAreaTable", smallAreaTable)
        .add("mode", mode)
        .add("roundToMinor", roundToMinor)
        .take();
}

} // namespace oz::accounting
