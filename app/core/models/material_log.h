#pragma once
// A material quantity recorded against a task (the task's estimated and used materials).
#include "core/wire/date_time.h"
#include "enums/material_log_type.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct MaterialLog final {
    [[nodiscard]] static MaterialLog fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    int id = 0;
    QString description;
    int quantity = 0;
    double width = 0;
    double height = 0;
    QString loggedBy;
    std::optional<QString> task;
    DateTime dateCreated;
    MaterialLogType type = MaterialLogType::added;

    friend bool operator==(const MaterialLog &, const MaterialLog &) = default;
};

} // namespace oz
