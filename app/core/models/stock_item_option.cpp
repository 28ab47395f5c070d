/*
 * Decodes one stock item; all five fields are required, and the quantity on hand is a double, so
 * fractions of a unit are kept.
 */
#include "core/models/stock_item_option.h"

#include "core/wire/json_reader.h"

namespace oz {

StockItemOption StockItemOption::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "StockItemOption");
    return {.id = r.required<QString>("id"),
            .sku = r.required<QString>("sku"),
            .name = r.required<QString>("name"),
            .unit = r.required<QString>("unit"),
            .onHand = r.required<double>("onHand")};
}

} // namespace oz
