#pragma once
// What a realtime task event changed. Consumers select by position: 0 to 2, then the four
// in-place kinds 3 to 6, then the three project kinds 7 to 9. Text form "TaskChangeType.<name>".
#include "core/wire/enum_names.h"

namespace oz {

enum class TaskChangeType {
    created, updated, deleted, statusChanged, assigneeAdded, assigneeRemoved, nameUpdated,
    newProject, deleteProject, projectUpdated
};

template<>
struct EnumNames<TaskChangeType> {
    static constexpr std::string_view kType = "TaskChangeType";
    static constexpr std::array<std::string_view, 10> kNames{
        "created", "updated", "deleted", "statusChanged", "assigneeAdded", "assigneeRemoved", "nameUpdated",
        "newProject", "deleteProject", "projectUpdated"};
    // As the server writes them in "type"; matched exactly.
    static constexpr std::array<std::string_view, 10> kWireNames{
        "created", "updated", "deleted", "status_changed", "assignee_added", "assignee_removed", "name_updated",
        "new_project", "project_deleted", "project_updated"};
};

} // namespace oz
