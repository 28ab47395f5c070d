#pragma once
// What happened to a task, as an inbox activity; on the wire in snake case.
#include "core/wire/enum_names.h"

namespace oz {

enum class ActivityType { stageForward, stageBackward, printerAssigned, printerUnassigned, taskCreated, taskCompleted, taskCancelled, assigneeAdded, assigneeRemoved, priorityChanged, dueDateChanged, billingStatusChanged };

template<>
struct EnumNames<ActivityType> {
    static constexpr std::string_view kType = "ActivityType";
    static constexpr std::array<std::string_view, 12> kNames{"stageForward", "stageBackward", "printerAssigned", "printerUnassigned", "taskCreated", "taskCompleted", "taskCancelled", "assigneeAdded", "assigneeRemoved", "priorityChanged", "dueDateChanged", "billingStatusChanged"};
};

// The names on the wire, in the order of the values.
inline constexpr std::array<std::string_view, 12> kActivityTypeWireNames{"stage_forward", "stage_backward", "printer_assigned", "printer_unassigned", "task_created", "task_completed", "task_cancelled", "assignee_added", "assignee_removed", "priority_changed", "due_date_changed", "billing_status_changed"};

[[nodiscard]] constexpr std::string_view wireNameOf(ActivityType value)
{
    return kActivityTypeWireNames[std::size_t(value)];
}

[[nodiscard]] constexpr std::optional<ActivityType> activityTypeFromWire(std::string_view name)
{
    return enumFromTable<ActivityType>(kActivityTypeWireNames, name);
}

} // namespace oz
