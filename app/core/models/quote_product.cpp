/*
 * Decodes one product and joins it with option groups the caller has already decoded. Id, code and
 * name are required, the category may be missing, and the groups are taken by value and moved in,
 * which spares a copy.
 */
#include "core/models/quote_product.h"

#include "core/wire/json_reader.h"

namespace oz {

QuoteProduct QuoteProduct::fromJson(const tk::JsonNode &json, std::vector<QuoteOptionGroup> optionGroups)
{
    const JsonReader r(json, "QuoteProduct");
    r.checkOptional<QString>("pricingMethod");
    r.checkOptional<bool>("sizeRequired");
    r.checkOptional<bool>("needsReview");
    return {.id = r.required<QString>("id"),
            .code = r.required<QString>("code"),
            .name = r.required<QString>("name"),
            .category = r.optional<QString>("category"),
            .params = r.optionalList("params", &QuoteParam::fromJson),
            .optionGroups = std::move(optionGroups)};
}

} // namespace oz
