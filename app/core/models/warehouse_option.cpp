/*
 * Decodes one warehouse from JSON: id and name must be present, while a missing isDefault reads as
 * false.
 */
#include "core/models/warehouse_option.h"

#include "core/wire/json_reader.h"

namespace oz {

WarehouseOption WarehouseOption::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "WarehouseOption");
    return {.id = r.required<QString>("id"), .name = r.required<QString>("name"), .isDefault = r.defaulted<bool>("isDefault", false)};
}

} // namespace oz
