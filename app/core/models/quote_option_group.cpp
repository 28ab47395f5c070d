/*
 * Decodes one option group: code and label are required, "required" defaults to false, and the
 * options, which may be missing, go through QuoteOption::fromJson.
 */
#include "core/models/quote_option_group.h"

#include "core/wire/json_reader.h"

namespace oz {

QuoteOptionGroup QuoteOptionGroup::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuoteOptionGroup");
    return {.code = r.required<QString>("code"),
            .label = r.required<QString>("label"),
            .required = r.defaulted<bool>("required", false),
            .options = r.optionalList("options", &QuoteOption::fromJson)};
}

} // namespace oz
