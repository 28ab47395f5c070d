/*
 * Decodes one option: the code and label are required, and a missing "isDefault" means it is not
 * preselected.
 */
#include "core/models/quote_option.h"

#include "core/wire/json_reader.h"

namespace oz {

QuoteOption QuoteOption::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuoteOption");
    r.checkOptional<double>("rateMinor");
    return {.code = r.required<QString>("code"), .label = r.required<QString>("label"), .isDefault = r.defaulted<bool>("isDefault", false)};
}

} // namespace oz
