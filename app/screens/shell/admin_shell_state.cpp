/*
 * Computes the shell's next state from the current one without changing it: each transition copies
 * the object, edits the copy and returns it. The task's id and its project are set and cleared
 * together, and withView() and afterEscape() both rely on withoutTask() for the clearing.
 */
#include "screens/shell/admin_shell_state.h"

namespace oz {

AdminShellState AdminShellState::withView(AdminView view) const
{
    AdminShellState next = *this;
    next.currentView = view;
    next.createPanelShown = false;
    return next.withoutTask();
}

AdminShellState AdminShellState::withProject(std::optional<QString> projectId) const
{
    AdminShellState next = *this;
    next.selectedProjectId = std::move(projectId);
    // This holds for an empty projectId too: clearing the filter on the overview also opens the
    // list.
    if (next.currentView == AdminView::overview)
        next.currentView = AdminView::list;
    return next;
}

AdminShellState AdminShellState::withTask(int taskId, std::optional<QString> projectId) const
{
    AdminShellState next = *this;
    next.selectedTaskId = taskId;
    next.selectedTaskProjectId = std::move(projectId);
    next.createPanelShown = false;
    return next;
}

AdminShellState AdminShellState::withoutTask() const
{
    AdminShellState next = *this;
    next.selectedTaskId.reset();
    next.selectedTaskProjectId.reset();
    return next;
}

AdminShellState AdminShellState::withCreatePanel(bool shown) const
{
    AdminShellState next = *this;
    next.createPanelShown = shown;
    return next;
}

std::optional<AdminShellState> AdminShellState::afterEscape() const
{
    if (!selectedTaskId)
        return std::nullopt;
    return withoutTask();
}

TaskFilter AdminShellState::selectedTaskFilter() const
{
    if (!selectedProjectId)
        return {};
    // The task's own project is the key, not the selected one, and it may itself be unset.
    return {.projectId = selectedTaskProjectId};
}

std::optional<QString> AdminShellState::createPanelProjectId() const
{
    return selectedProjectId ? selectedProjectId : selectedTaskProjectId;
}

} // namespace oz
