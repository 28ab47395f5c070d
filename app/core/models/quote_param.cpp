/*
 * Decodes one parameter; the code is read first because it also serves as the label's fallback.
 */
#include "core/models/quote_param.h"

#include "core/wire/json_reader.h"

namespace oz {

QuoteParam QuoteParam::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "QuoteParam");
    const QString code = r.required<QString>("code");
    const std::optional<tk::JsonNode> type = r.find("type");
    // Only the exact text "text" makes it non-numeric; "Text", null or a number as type still
    // count as numeric.
    return {.code = code,
            .label = r.defaulted<QString>("label", code),
            .isNumeric = !(type && type->isText() && type->textValue() == "text"),
            .required = r.defaulted<bool>("required", false)};
}

} // namespace oz
