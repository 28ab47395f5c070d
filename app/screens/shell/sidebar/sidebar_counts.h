#pragma once
// The sidebar's figures, from the organization's counts by stage and project: the active tasks
// (every stage but completed) and the tasks of one project (every stage).
#include "core/models/task_counts.h"

#include <QString>

namespace oz {

[[nodiscard]] int allActiveTaskCounts(const TaskCounts &counts);
[[nodiscard]] int projectTaskCounts(const TaskCounts &counts, const QString &projectId);

} // namespace oz
