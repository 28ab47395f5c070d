/*
 * Decodes one material usage record in a single pass, building the struct straight from checked
 * reads of the JSON node.
 */
#include "core/models/material_usage_record.h"

#include "core/wire/record_rules.h"

namespace oz {

MaterialUsageRecord MaterialUsageRecord::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MaterialUsageRecord");
    r.check<QString>("productId");
    // Read through TruncatedInteger and unwrapped to a plain qint64 below; an absent cost stays
    // empty, which keeps it distinct from a cost of 0.
    const std::optional<TruncatedInteger> cost = r.optional<TruncatedInteger>("costMinor");
    return {.id = r.required<QString>("id"),
            .name = r.required<QString>("name"),
            .sku = r.required<QString>("sku"),
            .unit = r.required<QString>("unit"),
            .quantity = r.required<double>("quantity"),
            .notes = r.optional<QString>("notes"),
            .recordedBy = r.optional<QString>("recordedBy"),
            .createdAt = r.required<DateTime>("createdAt"),
            .costMinor = cost ? std::optional<qint64>(cost->value) : std::nullopt};
}

} // namespace oz
