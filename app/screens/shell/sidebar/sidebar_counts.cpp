/*
 * Adds up task counts held by stage and, within a stage, by project.
 */
#include "screens/shell/sidebar/sidebar_counts.h"

namespace oz {

int allActiveTaskCounts(const TaskCounts &counts)
{
    int total = 0;
    for (const auto &[stage, byProject] : counts)
        if (stage != TaskStatus::completed)
            for (const auto &[project, count] : byProject)
                total += count;
    return total;
}

// Completed tasks count here too; a project found in no stage gives 0.
int projectTaskCounts(const TaskCounts &counts, const QString &projectId)
{
    int total = 0;
    for (const auto &[stage, byProject] : counts)
        if (const auto found = byProject.find(projectId); found != byProject.end())
            total += found->second;
    return total;
}

} // namespace oz
