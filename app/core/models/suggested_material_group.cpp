/*
 * Decodes a named group; both the name and the items are read as required, each item through
 * StockItemOption::fromJson.
 */
#include "core/models/suggested_material_group.h"

#include "core/wire/json_reader.h"

namespace oz {

SuggestedMaterialGroup SuggestedMaterialGroup::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "SuggestedMaterialGroup");
    return {.name = r.required<QString>("name"), .items = r.list("items", &StockItemOption::fromJson)};
}

} // namespace oz
