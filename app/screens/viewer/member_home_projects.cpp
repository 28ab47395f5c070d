/*
 * Filters the project and task lists without keeping any state. Matches are copied in their
 * original order and the inputs stay as they are; the result of activeProjects() is what
 * shownProjects() narrows.
 */
#include "screens/viewer/member_home_projects.h"

#include <algorithm>

namespace oz {

std::vector<TaskRow> tasksOfProject(const std::vector<TaskRow> &tasks, const QString &projectId)
{
    std::vector<TaskRow> own;
    std::ranges::copy_if(tasks, std::back_inserter(own), [&projectId](const TaskRow &task) { return task->projectId == projectId; });
    return own;
}

std::vector<ProjectRow> activeProjects(const std::vector<ProjectRow> &projects, const std::vector<TaskRow> &tasks)
{
    std::vector<ProjectRow> active;
    std::ranges::copy_if(projects, std::back_inserter(active), [&tasks](const ProjectRow &project) {
        // The search stops at the first open task. A project without tasks finds none and is left
        // out, just like one whose tasks are all completed.
        return std::ranges::any_of(tasks, [&project](const TaskRow &task) {
            return task->projectId == project->id() && task->status() != TaskStatus::completed;
        });
    });
    return active;
}

std::vector<ProjectRow> shownProjects(const std::vector<ProjectRow> &active, const std::optional<QString> &selectedId)
{
    if (!selectedId)
        return active;
    std::vector<ProjectRow> shown;
    // An id that matches nothing gives an empty list, not all projects.
    std::ranges::copy_if(active, std::back_inserter(shown), [&selectedId](const ProjectRow &project) { return project->id() == *selectedId; });
    return shown;
}

} // namespace oz
