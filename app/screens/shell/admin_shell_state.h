#pragma once
// What the admin desktop shell shows, as a value: the workspace view, the selected project and
// task, the right-hand panel, the start-up loading flag, the pins and the sidebar's narrow form.
// The transitions are pure, so the shell's rules are tested without a window; the shell keeps
// one of these and renders each part whose inputs changed.
#include "screens/shell/admin_view.h"
#include "states/task_filter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace oz {

struct AdminShellState {
    AdminView currentView = AdminView::overview;
    std::optional<QString> selectedProjectId;
    std::optional<int> selectedTaskId;
    std::optional<QString> selectedTaskProjectId;
    bool createPanelShown = false;
    bool loading = true;
    QStringList pinnedProjectIds;
    bool sidebarCollapsed = false;
    int phoneTab = 0;

    // A new view hides the create panel and closes the task; the project stays.
    [[nodiscard]] AdminShellState withView(AdminView view) const;
    // The task list's filter; choosing a project on the overview opens the list.
    [[nodiscard]] AdminShellState withProject(std::optional<QString> projectId) const;
    // Shows the task, over the create panel.
    [[nodiscard]] AdminShellState withTask(int taskId, std::optional<QString> projectId) const;
    [[nodiscard]] AdminShellState withoutTask() const;
    [[nodiscard]] AdminShellState withCreatePanel(bool shown) const;
    // The state after Escape, or none when Escape means nothing here and goes on to others.
    // It closes the task only: the create panel stays.
    [[nodiscard]] std::optional<AdminShellState> afterEscape() const;

    // The right-hand panel is open: the create panel, or a task.
    [[nodiscard]] bool panelOpen() const { return createPanelShown || selectedTaskId.has_value(); }
    // The key of the task cache the selected task is looked up in: the task's project while a
    // project is selected, else the empty filter.
    [[nodiscard]] TaskFilter selectedTaskFilter() const;
    // The project the create panel preselects: the selected project, else the task's.
    [[nodiscard]] std::optional<QString> createPanelProjectId() const;

    friend bool operator==(const AdminShellState &, const AdminShellState &) = default;
};

} // namespace oz
