#pragma once
// The main window of administrators and designers ("/home" for those roles). Wider than 700
// points it shows the sidebar, a column of the top bar over the workspace view, and the
// right-hand task panel; at 700 or less the phone layout, over the same state. On opening it
// binds the toasts, loads the organization's shared lists once, restores the pins, prepares
// an administrator's accounting session and starts the update check. It keeps its state as one AdminShellState and renders
// only the parts whose inputs a change touched. It is the page: it alone watches the session's
// holders (the user, the projects, the pins, the default task cache's counts) and hands its
// parts what they show.
#include "accounting/src/session/accounting_session.h"
#include "components/screen_theme.h"
#include "core/app_routes/workspace_host.h"
#include "core/models/project_row.h"
#include "core/models/user.h"
#include "screens/shell/admin_phone_layout.h"
#include "screens/shell/admin_shell_state.h"
#include "screens/shell/sidebar/admin_sidebar.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;
class QKeyEvent;

namespace oz {

class AdminTopBar;
class TaskSidePanel;
class WorkspaceSwitcher;

class AdminDesktopDashboardScreen final : public QWidget, public WorkspaceHost
{
    Q_OBJECT
public:
    // Widths up to this one get the phone layout.
    static constexpr int kPhoneMaxWidth = 700;
    static constexpr int kMountMs = 600;

    explicit AdminDesktopDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~AdminDesktopDashboardScreen() override;

    [[nodiscard]] const AdminShellState &state() const { return m_state; }
    [[nodiscard]] bool isPhoneLayout() const { return width() <= kPhoneMaxWidth; }
    [[nodiscard]] const std::optional<accounting::AccountingSession> &accountingSession() const { return m_accountingSession; }

    // The menu bar's views, by name: none at the phone layout's widths.
    bool showWorkspaceView(const QString &view) override;
    [[nodiscard]] std::optional<QString> workspaceProjectId() const override;

    // What the sidebar, the top bar, the projects view and the task list ask of the shell.
    void onViewChanged(AdminView view);
    // The sidebar's choice of a view: asks first about unsaved work in the view it leaves.
    void chooseView(AdminView view);
    // The same, with the project the view shows (none: all of them), in one change.
    void chooseProjectView(std::optional<QString> projectId, AdminView view);
    // The phone layout's tab, as its tab shell reports it.
    void selectPhoneTab(int index);
    void onProjectSelected(std::optional<QString> projectId);
    // The projects view's open: the project selected, and its tasks shown.
    void openProject(const QString &projectId);
    void selectTask(int taskId, std::optional<QString> projectId);
    void closeDetail();
    void showCreatePanel();
    void hideCreatePanel();
    void togglePinProject(const QString &projectId);
    void setPinnedProjectIds(QStringList ids);
    void toggleSidebarCollapsed();
    // The desktop layout's keys: Escape closes the selected task. True when the key was used.
    bool handleKey(const QKeyEvent &event);

    [[nodiscard]] AdminSidebar *sidebar() const { return m_sidebar; }
    [[nodiscard]] AdminTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] WorkspaceSwitcher *workspace() const { return m_workspace; }
    [[nodiscard]] TaskSidePanel *sidePanel() const { return m_panel; }
    [[nodiscard]] QWidget *desktopLayout() const { return m_desktop; }
    // None until the window is first 700 points wide or less.
    [[nodiscard]] AdminPhoneLayout *phoneLayout() const { return m_phone; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The books' session is known (accountingSession() holds it), once per opening.
    void accountingSessionReady();

private:
    void setState(AdminShellState next);
    // A change that takes the selected task's panel away or to another task, once its unsaved
    // work is saved or let go.
    void leaveTaskThen(std::function<AdminShellState(const AdminShellState &)> change);
    void render();
    void applyLayoutByWidth();
    [[nodiscard]] AdminPhoneLayout *buildPhoneLayout();
    // Looks the selected task up again: the cache's copy at once, then the resolved one.
    void resolveSelectedTask();

    QCoro::Task<> startUpLoads();
    QCoro::Task<> prepareAccountingSession();
    QCoro::Task<> storePin(QString projectId);
    QCoro::Task<> signOut();
    QCoro::Task<> fetchSelectedTask(int taskId, TaskFilter filter);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    AdminShellState m_state;
    std::vector<ProjectRow> m_projects;
    std::optional<User> m_user;
    AdminSidebar::Live m_live;
    std::optional<accounting::AccountingSession> m_accountingSession;
    QWidget *m_desktop;
    AdminPhoneLayout *m_phone = nullptr;
    AdminSidebar *m_sidebar;
    AdminTopBar *m_topBar;
    WorkspaceSwitcher *m_workspace;
    TaskSidePanel *m_panel;
    QVariantAnimation *m_mount;
};

} // namespace oz
