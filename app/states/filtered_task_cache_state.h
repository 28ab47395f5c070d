#pragma once
// The state of one paged task cache: lanes by stage, the organization's counts by stage and
// project, the counts' loading flag, the last error, the realtime connection status, the tasks
// views show by id and the edits in flight. A copy is cheap (lanes, counts and rows are shared and
// immutable); equality is identity of the shared parts, so a changed row always publishes.
#include "change_events/connection_status.h"
#include "core/models/task_counts.h"
#include "core/models/task_row.h"
#include "states/task_edit_marks.h"
#include "states/task_filter.h"
#include "states/task_lanes.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace oz {

struct FilteredTaskCacheState final {
    using Counts = std::shared_ptr<const TaskCounts>;
    // The tasks views show, by id: the newest copy heard of each (a lane's, a realtime echo's, a
    // fetch's or one an accepted change made), also when no lane holds it; a null row while none
    // is known or once the task was deleted.
    using ShownTasks = std::map<int, TaskRow>;

    struct Changes {
        std::optional<TaskLanes> cachedTasks;
        std::optional<ConnectionStatus> connectionStatus;
        std::optional<QString> error; // none clears the error
        std::optional<bool> isLoadingCounts;
        std::optional<ShownTasks> shownTasks;
        std::optional<Counts> totalCounts;
    };

    // No lanes, no counts, the counts loading.
    [[nodiscard]] static FilteredTaskCacheState initial();

    // Keeps every field not given, except the error, which only a given one survives, and the
    // applied filter, which goes back to the empty filter. The edits in flight are carried over.
    [[nodiscard]] FilteredTaskCacheState copyWith(Changes changes) const;

    [[nodiscard]] TaskRow getLocalTask(int taskId) const { return cachedTasks.task(taskId); }
    // The task as a view shows it: the shown copy, else the lane's copy, else a null row.
    [[nodiscard]] TaskRow shownTask(int taskId) const;
    // The stage of the cached task; std::runtime_error "Task with ID <id> not found in memory"
    // when no lane holds it.
    [[nodiscard]] TaskStatus getLocalTaskStatus(int taskId) const;
    // No cached task but the one with `taskId` has exactly that name.
    [[nodiscard]] bool canUpdateName(const QString &name, int taskId) const;
    // The count of one stage in one project, 0 when none was counted.
    [[nodiscard]] int countOf(TaskStatus stage, const QString &projectId) const;

    Counts totalCounts = std::make_shared<const TaskCounts>();
    TaskLanes cachedTasks;
    bool isLoadingCounts = false;
    std::optional<QString> error;
    TaskFilter filterApplied;
    std::shared_ptr<TaskEditMarks> edits = std::make_shared<TaskEditMarks>();
    ConnectionStatus connectionStatus = ConnectionStatus::disconnected;
    ShownTasks shownTasks;

    friend bool operator==(const FilteredTaskCacheState &, const FilteredTaskCacheState &) = default;
};

} // namespace oz
