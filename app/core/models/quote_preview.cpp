/*
 * Decodes a price preview, in which only the description is required.
 */
#include "core/models/quote_preview.h"

#include "core/wire/record_rules.h"

namespace oz {
namespace {

// Unwraps the integer but keeps a missing price as none, so that it is not mistaken for a price of
// 0.
std::optional<qint64> minorUnits(const JsonReader &r, std::string_view key)
{
    const std::optional<TruncatedInteger> value = r.optional<TruncatedInteger>(key);
    return value ? std::optional<qint64>(value->value) : std::nullopt;
}

} // namespace

QuotePreview QuotePreview::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuotePreview");
    bool needsReview = false;
    // Without a breakdown no review is asked for. The multiplier and "minApplied" are checked for
    // type only; their values are dropped.
    if (const std::optional<JsonReader> breakdown = r.optionalObject("breakdown")) {
        breakdown->checkOptional<double>("multiplier");
        breakdown->checkOptional<bool>("minApplied");
        needsReview = breakdown->defaulted<bool>("needsReview", false);
    }
    return {.unitPriceMinor = minorUnits(r, "unitPriceMinor"),
            .amountMinor = minorUnits(r, "amountMinor"),
            .description = r.required<QString>("description"),
            .needsReview = needsReview};
}

} // namespace oz
