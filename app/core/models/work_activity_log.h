#pragma once
// A task's work activity logs travel as references; only their ids are kept on the task.
#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

namespace oz {

struct WorkActivityLog final {
    // The entry's "id", a required integer.
    [[nodiscard]] static int getIdFromJson(const tk::JsonNode &json);

    friend bool operator==(const WorkActivityLog &, const WorkActivityLog &) = default;
};

} // namespace oz
