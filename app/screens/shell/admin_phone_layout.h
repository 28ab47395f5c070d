#pragma once
// The admin shell at phone width: four tabs (overview, tasks, projects, more) over the shell's
// own state, and pushed pages for what the desktop shows in its panel or behind the sidebar.
// The shell keeps the state and watches the user; this layout reports what the user asked for.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/user.h"
#include "screens/shell/admin_shell_state.h"
#include "screens/tasks/task_list_view.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class MobileMorePage;
class MobileTabPage;
class MobileTabShell;
class DesktopProjectsScreen;
class TaskListView;

// The options of "Show tasks from": all projects, then the pinned ones, then the others, each
// in the order of the project list.
[[nodiscard]] std::vector<SheetOption<QString>> phoneProjectOptions(const std::vector<ProjectRow> &projects,
                                                                    const QStringList &pinnedIds,
                                                                    const std::optional<QString> &selectedId);
inline const QString kAllProjectsValue = QStringLiteral("__all__");
// The selected project's name, or "Tasks" when none is selected or it is not in the list.
[[nodiscard]] QString phoneTasksTitle(const std::vector<ProjectRow> &projects, const std::optional<QString> &selectedId);

struct PhoneMoreActions {
    std::function<void()> openPrinters;
    std::function<void()> openMaterials;
    std::function<void()> openAccounts;
    std::function<void(const QString &label, AdminView view)> openManaged;
};
// Operations; Finance for administrators only; then the manage menu's groups.
[[nodiscard]] std::vector<MobileListSection> phoneMoreSections(bool isAdmin, const PhoneMoreActions &actions);

class AdminPhoneLayout final : public QWidget
{
public:
    struct Actions {
        std::function<void(int)> selectTab;
        std::function<void(std::optional<QString>)> chooseProject;
        // The task opened on its page, and that page closed.
        std::function<void(int taskId, std::optional<QString> projectId)> openTask;
        std::function<void()> closeTask;
        std::function<void(const QString &projectId)> togglePin;
    };

    AdminPhoneLayout(tk::Ref ref, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const AdminShellState &state, const std::vector<ProjectRow> &projects, const std::optional<User> &user);
    [[nodiscard]] MobileTabShell *tabShell() const { return m_tabs; }
    [[nodiscard]] QString tasksTitle() const;
    // The project filter picker of the Tasks tab.
    void pickProject();
    // "New task": the task creation page, full screen, for the selected project.
    void openCreateTask();
    // Pushes the task's page over the cache of the selected project's filter.
    void openTask(int taskId, const QString &projectId);
    [[nodiscard]] TaskListView *taskList() const { return m_taskList; }
    [[nodiscard]] DesktopProjectsScreen *projectList() const { return m_projectList; }

private:
    QCoro::Task<> pickProjectFlow();
    QCoro::Task<> openTaskFlow(int taskId, QString projectId);
    // The overview's placeholder while the shell loads, then the page.
    void renderOverview();
    [[nodiscard]] std::vector<MobileBarIcon> tasksActions();
    // What the Tasks tab's task list is handed: the selected project as its filter.
    [[nodiscard]] TaskListView::Inputs taskListInputs();
    [[nodiscard]] QWidget *morePage();
    void pushPage(const QString &title, QWidget *content, const QString &previousPageTitle = QStringLiteral("More"));

    tk::Ref m_ref;
    Actions m_actions;
    ScreenTheme m_theme;
    AdminShellState m_state;
    std::vector<ProjectRow> m_projects;
    std::optional<User> m_user;
    MobileTabShell *m_tabs;
    MobileTabPage *m_tasksPage = nullptr;
    QWidget *m_overviewHost = nullptr;
    bool m_overviewShowsPage = false;
    TaskListView *m_taskList = nullptr;
    DesktopProjectsScreen *m_projectList = nullptr;
    MobileMorePage *m_morePage = nullptr;
};

} // namespace oz
