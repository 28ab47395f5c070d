#pragma once
// A warehouse the task's materials can be taken from.
#include <toolkit/json/json_node.h>

#include <QString>

namespace oz {

struct WarehouseOption final {
    [[nodiscard]] static WarehouseOption fromJson(const tk::JsonNode &json);

    QString id;
    QString name;
    bool isDefault = false;

    friend bool operator==(const WarehouseOption &, const WarehouseOption &) = default;
};

} // namespace oz
