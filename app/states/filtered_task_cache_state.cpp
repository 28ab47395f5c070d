/*
 * Derives the next snapshot of a task cache and answers lookups on it. copyWith builds each
 * successor from the current state and a set of changes, while the lookups read the lanes, the
 * counts and the shown rows without altering them. Tasks are found only among what the lanes or
 * shownTasks hold.
 */
#include "states/filtered_task_cache_state.h"

#include <stdexcept>

namespace oz {

FilteredTaskCacheState FilteredTaskCacheState::initial()
{
    FilteredTaskCacheState state;
    state.isLoadingCounts = true;
    return state;
}

FilteredTaskCacheState FilteredTaskCacheState::copyWith(Changes changes) const
{
    // Starts from a default state, not from a copy of this one, so a field added to the struct
    // needs its own line here to be carried over.
    FilteredTaskCacheState next;
    next.totalCounts = changes.totalCounts ? std::move(*changes.totalCounts) : totalCounts;
    next.cachedTasks = changes.cachedTasks ? std::move(*changes.cachedTasks) : cachedTasks;
    next.isLoadingCounts = changes.isLoadingCounts.value_or(isLoadingCounts);
    next.error = std::move(changes.error);
    // Copies the pointer, not the marks: a mark set through one copy is seen by every copy.
    next.edits = edits;
    next.connectionStatus = changes.connectionStatus.value_or(connectionStatus);
    next.shownTasks = changes.shownTasks ? std::move(*changes.shownTasks) : shownTasks;
    return next;
}

TaskRow FilteredTaskCacheState::shownTask(int taskId) const
{
    const auto shown = shownTasks.find(taskId);
    // A null row stored under the id does not end the lookup: the lane's copy is still tried.
    if (shown != shownTasks.end() && shown->second)
        return shown->second;
    return getLocalTask(taskId);
}

TaskStatus FilteredTaskCacheState::getLocalTaskStatus(int taskId) const
{
    const TaskRow task = getLocalTask(taskId);
    if (!task)
        throw std::runtime_error("Task with ID " + std::to_string(taskId) + " not found in memory");
    return task->status();
}

bool FilteredTaskCacheState::canUpdateName(const QString &name, int taskId) const
{
    for (const TaskLanes::Entry &entry : cachedTasks.entries()) {
        for (const TaskRow &task : entry.lane->rows()) {
            if (task->id() != taskId && task->name == name)
                return false;
        }
    }
    return true;
}

int FilteredTaskCacheState::countOf(TaskStatus stage, const QString &projectId) const
{
    // Dereferenced unchecked, so totalCounts must never be set to a null pointer.
    const auto perProject = totalCounts->find(stage);
    if (perProject == totalCounts->end())
        return 0;
    const auto count = perProject->second.find(projectId);
    return count == perProject->second.end() ? 0 : count->second;
}

} // namespace oz
