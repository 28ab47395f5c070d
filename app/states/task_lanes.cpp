/*
 * Keeps the lanes in a short list that is scanned by stage, and finds a task by asking each lane's
 * index in turn. An update builds a new lane and puts it in place through set(), so copies of this
 * value keep their old lanes. Each stored lane must be non-null, since locate() dereferences it.
 */
#include "states/task_lanes.h"

#include <stdexcept>

namespace oz {

const TaskLane *TaskLanes::find(TaskStatus stage) const
{
    for (const Entry &entry : m_entries) {
        if (entry.stage == stage)
            return entry.lane.get();
    }
    return nullptr;
}

void TaskLanes::set(TaskStatus stage, TaskLane::Ptr lane)
{
    for (Entry &entry : m_entries) {
        if (entry.stage == stage) {
            entry.lane = std::move(lane);
            return;
        }
    }
    m_entries.push_back({stage, std::move(lane)});
}

std::optional<TaskLanes::Location> TaskLanes::locate(int taskId) const
{
    for (const Entry &entry : m_entries) {
        if (const auto position = entry.lane->positionOf(taskId))
            return Location{entry.stage, *position};
    }
    return std::nullopt;
}

TaskRow TaskLanes::task(int taskId) const
{
    const auto location = locate(taskId);
    return location ? find(location->stage)->rows()[location->position] : TaskRow();
}

bool TaskLanes::updateLocalTask(const TaskRow &task)
{
    // The lane is chosen by the new copy's stage, so a task still held under another stage alone
    // gives false.
    const TaskLane *lane = find(task->status());
    const auto position = lane ? lane->positionOf(task->id()) : std::nullopt;
    if (!position)
        return false;
    if (lane->rows()[*position]->status() != task->status())
        throw std::logic_error("Task status mismatch: cannot update task with a different status. Use updateTaskStatus instead.");
    set(task->status(), lane->withRowAt(*position, task));
    return true;
}

} // namespace oz
