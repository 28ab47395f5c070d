#pragma once
// What the design dashboard works out from the holders at every drawing: the design tasks (the
// design and print side of the path, pending up to printingCompleted), which of them pass the
// page's narrowing, the counts of its sidebar, the name its empty board shows, and the toast
// that announces a stage move the detail panel made.
#include "components/toast/toast_tone.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "core/wire/date_time.h"
#include "enums/task_status.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

// The dashboard's quick filter, apart from the task cache's key.
enum class DesignTaskFilter { all, mine, overdue };

struct DesignTaskNarrowing {
    std::optional<QString> projectId;
    DesignTaskFilter filter = DesignTaskFilter::all;
    // Whose tasks `mine` keeps; with no one signed in it keeps none.
    std::optional<QString> userId;
    QString searchText;
    DateTime now;
};

struct DesignStageAnnouncement {
    QString message;
    ToastTone tone = ToastTone::info;
    friend bool operator==(const DesignStageAnnouncement &, const DesignStageAnnouncement &) = default;
};

[[nodiscard]] bool isDesignStatus(TaskStatus status);
// The design tasks of `tasks`, in their order.
[[nodiscard]] std::vector<TaskRow> designTasks(const std::vector<TaskRow> &tasks);
// The design tasks that pass the project, the quick filter and the search, tested in that order.
[[nodiscard]] std::vector<TaskRow> visibleDesignTasks(const std::vector<TaskRow> &designTasks, const DesignTaskNarrowing &narrowing);
// The "Board" badge: the design tasks not yet handed off as client approved.
[[nodiscard]] int designBoardBadge(const std::vector<TaskRow> &designTasks);
[[nodiscard]] int designTasksOfProject(const std::vector<TaskRow> &designTasks, const QString &projectId);
// What the empty board names: nothing without a project, else its name, or "Loading Project"
// while the list lacks it.
[[nodiscard]] std::optional<QString> designEmptyBoardName(const std::optional<QString> &projectId, const std::vector<ProjectRow> &projects);
[[nodiscard]] ProjectRow designProjectById(const std::vector<ProjectRow> &projects, const std::optional<QString> &projectId);
// The toast for a task the page held at `held` when the panel moved it on; none when the
// stage has no next one.
[[nodiscard]] std::optional<DesignStageAnnouncement> designStageAnnouncement(TaskStatus held);

} // namespace oz
