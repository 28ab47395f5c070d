#include "core/models/quote_param.h"

#include "core/wire/json_reader.h"

namespace oz {

QuoteParam QuoteParam::fromJson(const tk::Json &json)
{
    const JsonReader r(json, "QuoteParam");
    const QString code = r.required<QString>("code");
    const tk::Json *type = r.find("type");
    return {.code = code,
            .label = r.defaulted<QString>("label", code),
            .isNumeric = !(type && type->is_string() && type->get<std::string>() == "text"),
            .required = r.defaulted<bool>("required", false)};
}

} // namespace oz
