/*
 * Expands a short spec into the JSON of one material or of a list, and materialOf passes that same
 * JSON through MaterialModel::fromJson, so a test's records go through the model's own parsing.
 */
#pragma once
// Materials for the workspace's tests, as the server sends them and as records.
#include "core/models/material_model.h"
#include "tests/app/core/testing/material_json.h"

#include <string>

namespace oz::test {

struct MaterialSpec {
    std::string id;
    std::string name;
    double stock = 10;
    double minimum = 0;
    std::string type = "item_quantity";
    std::string description = "";
    std::string updated = "2024-03-02T08:00:00.000Z";
};

inline tk::Json materialJsonOf(const MaterialSpec &spec)
{
    // Fields the spec does not name keep the values of this base record.
    tk::Json json = materialJson(1);
    json["id"] = spec.id;
    json["name"] = spec.name;
    // Amounts travel as strings. std::to_string writes six decimals, so 0.5 is sent as "0.500000"
    // and finer digits are rounded away.
    json["currentStock"] = std::to_string(spec.stock);
    json["minStockLevel"] = std::to_string(spec.minimum);
    json["measureType"] = spec.type;
    json["description"] = spec.description;
    json["updatedAt"] = spec.updated;
    return json;
}

inline MaterialModel materialOf(const MaterialSpec &spec)
{
    return MaterialModel::fromJson(materialJsonOf(spec));
}

inline tk::Json materialListJson(const std::vector<MaterialSpec> &specs)
{
    tk::Json list = tk::Json::array();
    for (const MaterialSpec &spec : specs)
        list.push_back(materialJsonOf(spec));
    return list;
}

} // namespace oz::test
