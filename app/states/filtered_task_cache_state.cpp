#include "states/filtered_task_cache_state.h"

namespace oz {

FilteredTaskCacheState FilteredTaskCacheState::initial()
{
    FilteredTaskCacheState state;
    state.isLoadingCounts = true;
    return state;
}

FilteredTaskCacheState FilteredTaskCacheState::copyWith(Changes changes) const
{
    FilteredTaskCacheState next;
    next.totalCounts = changes.totalCounts ? std::move(*changes.totalCounts) : totalCounts;
    next.cachedTasks = changes.cachedTasks ? std::move(*changes.cachedTasks) : cachedTasks;
    next.isLoadingCounts = changes.isLoadingCounts.value_or(isLoadingCounts);
    next.error = std::move(changes.error);
    next.edits = edits;
    next.connectionStatus = changes.connectionStatus.value_or(connectionStatus);
    next.selectedTask = changes.selectedTask ? std::move(*changes.selectedTask) : selectedTask;
    return next;
}

int FilteredTaskCacheState::countOf(TaskStatus stage, const QString &projectId) const
{
    const auto perProject = totalCounts->find(stage);
    if (perProject == totalCounts->end())
        return 0;
    const auto count = perProject->second.find(projectId);
    return count == perProject->second.end() ? 0 : count->second;
}

} // namespace oz
