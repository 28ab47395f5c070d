/*
 * Pure functions over the task and project lists, with no state kept between calls. `designTasks`
 * picks the design statuses first, and its result is meant to feed the narrowing and the counts,
 * which don't test for a design status again. The filters copy rows in their given order. Rows are
 * dereferenced unchecked, so the lists must hold no null entries.
 */
#include "screens/design_dashboard/design_dashboard_rules.h"

#include "components/stage_table.h"
#include "core/models/project.h"
#include "core/models/task.h"
#include "states/stage_move_rules.h"

#include <algorithm>

namespace oz {

namespace {

// Expects `search` already trimmed and in lower case, since just the task's own texts are lowered
// here.
bool designTaskPasses(const Task &task, const DesignTaskNarrowing &narrowing, const QString &search)
{
    if (narrowing.projectId && task.projectId != *narrowing.projectId)
        return false;
    // The missing user is tested first, which keeps the dereference after it from running on an
    // empty optional.
    if (narrowing.filter == DesignTaskFilter::mine
        && (!narrowing.userId || std::ranges::find(task.assignees, *narrowing.userId) == task.assignees.end()))
        return false;
    // A task without a due date is never overdue. The date alone decides: a finished print past
    // its date still counts.
    if (narrowing.filter == DesignTaskFilter::overdue && (!task.dueDate || !task.dueDate->isBefore(narrowing.now)))
        return false;
    // A hit in either the name or the description is enough.
    if (!search.isEmpty() && !task.name.toLower().contains(search) && !task.description.toLower().contains(search))
        return false;
    return true;
}

} // namespace

bool isDesignStatus(TaskStatus status)
{
    switch (status) {
    case TaskStatus::pending:
    case TaskStatus::designing:
    case TaskStatus::waitingApproval:
    case TaskStatus::clientApproved:
    case TaskStatus::waitingPrinting:
    case TaskStatus::printing:
    case TaskStatus::printingCompleted:
        return true;
    // A status not listed above stays off the dashboard, so a new design stage has to be added
    // here to appear.
    default:
        return false;
    }
}

std::vector<TaskRow> designTasks(const std::vector<TaskRow> &tasks)
{
    std::vector<TaskRow> kept;
    std::ranges::copy_if(tasks, std::back_inserter(kept), [](const TaskRow &task) { return isDesignStatus(task->status()); });
    return kept;
}

std::vector<TaskRow> visibleDesignTasks(const std::vector<TaskRow> &designTasks, const DesignTaskNarrowing &narrowing)
{
    // Prepared once for the whole list. "  Logo " becomes "logo", and a search of blanks becomes
    // empty and so narrows nothing.
    const QString search = narrowing.searchText.trimmed().toLower();
    std::vector<TaskRow> kept;
    std::ranges::copy_if(designTasks, std::back_inserter(kept),
                         [&](const TaskRow &task) { return designTaskPasses(*task, narrowing, search); });
    return kept;
}

int designBoardBadge(const std::vector<TaskRow> &designTasks)
{
    // Leaves out just the tasks standing at `clientApproved`; those in later print stages count
    // again. One pending, one approved and one printing task give 2.
    return int(std::ranges::count_if(designTasks, [](const TaskRow &task) { return task->status() != TaskStatus::clientApproved; }));
}

int designTasksOfProject(const std::vector<TaskRow> &designTasks, const QString &projectId)
{
    return int(std::ranges::count_if(designTasks, [&](const TaskRow &task) { return task->projectId == projectId; }));
}

// Null means either that no project was asked for or that the list lacks it; a caller that must
// tell these apart tests `projectId` itself, as `designEmptyBoardName` does.
ProjectRow designProjectById(const std::vector<ProjectRow> &projects, const std::optional<QString> &projectId)
{
    if (!projectId)
        return nullptr;
    const auto found = std::ranges::find_if(projects, [&](const ProjectRow &project) { return project->id() == *projectId; });
    return found == projects.end() ? nullptr : *found;
}

std::optional<QString> designEmptyBoardName(const std::optional<QString> &projectId, const std::vector<ProjectRow> &projects)
{
    if (!projectId)
        return std::nullopt;
    const ProjectRow project = designProjectById(projects, projectId);
    return project ? project->name : QStringLiteral("Loading Project");
}

// Derives the stage reached from the one before the move, so `held` must be the old status;
// passing the new one would announce a stage too far.
std::optional<DesignStageAnnouncement> designStageAnnouncement(TaskStatus held)
{
    const std::optional<TaskStatus> next = nextStage(held);
    if (!next)
        return std::nullopt;
    // Reaching client approval gets its own wording and the success tone; other moves name the new
    // stage by its label in the info tone.
    if (*next == TaskStatus::clientApproved)
        return DesignStageAnnouncement{QStringLiteral("✓ Task marked as Client Approved – handed off to production"), ToastTone::success};
    return DesignStageAnnouncement{QStringLiteral("Task moved to \"%1\"").arg(stageInfo(*next).label), ToastTone::info};
}

} // namespace oz
