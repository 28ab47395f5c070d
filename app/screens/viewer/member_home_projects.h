#pragma once
// What the member home derives from the project list and the full task list on every render:
// the projects that still have open work, in the list's order, each project's tasks, and the
// projects the body shows for a sidebar choice.
#include "core/models/project_row.h"
#include "core/models/task_row.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

// The tasks of `projectId`, whatever their status, in list order.
[[nodiscard]] std::vector<TaskRow> tasksOfProject(const std::vector<TaskRow> &tasks, const QString &projectId);
// The projects with at least one task that is not completed.
[[nodiscard]] std::vector<ProjectRow> activeProjects(const std::vector<ProjectRow> &projects, const std::vector<TaskRow> &tasks);
// All active projects, or only the selected one while it is active (none once its work is done).
[[nodiscard]] std::vector<ProjectRow> shownProjects(const std::vector<ProjectRow> &active, const std::optional<QString> &selectedId);

} // namespace oz
