#include "states/task_lanes.h"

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

} // namespace oz
