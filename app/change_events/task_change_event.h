#pragma once
// A realtime change of a task or a project as pushed on the "/tasks" namespace. Immutable;
// "changedBy" and "timestamp" are only checked, and an event without a readable "timestamp"
// does not decode.
#include "change_events/task_change_type.h"
#include "core/models/project.h"
#include "core/models/task.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <optional>

namespace oz {

struct TaskChangeEvent final {
    // Throws DecodeError on any key of the wrong kind or a task or project that fails.
    [[nodiscard]] static TaskChangeEvent fromJson(const tk::JsonNode &json);

    TaskChangeType type = TaskChangeType::updated;
    std::optional<int> taskId;
    std::optional<Task> task;
    std::optional<tk::Json> changes; // passed through as it came
    std::optional<Project> project;
};

} // namespace oz
