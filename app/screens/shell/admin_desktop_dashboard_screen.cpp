/*
 * Runs the administrators' main window as one loop: a callback from a part builds a changed
 * AdminShellState, setState stores it if it differs, and render hands each part its share. A
 * change of the selected task also starts a lookup, from the caches first and then from the
 * server, whose row goes to the side panel. Changes that would drop typed text wait for
 * tk::leaveThen and are applied to the state of that later moment. The user and the projects are
 * kept beside the state, and their watchers call render themselves.
 */
#include "screens/shell/admin_desktop_dashboard_screen.h"

#include "components/motion_curves.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/app_routes/root_key_providers.h"
#include "core/theme/theme_tokens.h"
#include "providers/accounting_session_lookup.h"
#include "providers/pinned_projects_provider.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/workspace_lists.h"
#include "screens/projects/project_modal.h"
#include "screens/shell/accounting_module_opener.h"
#include "screens/shell/admin_top_bar.h"
#include "screens/shell/pin_notice.h"
#include "screens/shell/selected_task_view.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/task_side_panel.h"
#include "screens/shell/workspace_switcher.h"
#include "screens/tasks/create_task/design_create_task_screen.h"
#include "screens/tasks/task_modal.h"
#include "screens/task_panel/detail_panel.h"
#include "self_update/follow_update_check.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace oz {

// Members are initialised in the order the header declares them, so m_ref and m_theme must stay
// declared before the parts that are built from them here.
AdminDesktopDashboardScreen::AdminDesktopDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_desktop(new QWidget(this))
    , m_sidebar(new AdminSidebar({.chooseView = [this](AdminView view) { chooseView(view); },
                                   .chooseProjectView = [this](std::optional<QString> id, AdminView view) {
                                       chooseProjectView(std::move(id), view);
                                   },
                                   .togglePin = [this](const QString &id) { togglePinProject(id); },
                                   .toggleCollapsed = [this] { toggleSidebarCollapsed(); },
                                   .openAccounts = [this] { tk::launch(this, openAccountingModule(this, m_ref)); }},
                                  m_theme))
    , m_topBar(new AdminTopBar({.newTask = [this] { showCreatePanel(); },
                                .newProject = [this] { (void)showProjectModal(this, m_ref); },
                                .signOut = [this] { return signOut(); }},
                               m_theme))
    , m_workspace(new WorkspaceSwitcher(m_ref,
                                        {.openProject = [this](const QString &id) { openProject(id); },
                                         .togglePin = [this](const QString &id) { togglePinProject(id); },
                                         .selectTask = [this](int taskId, const QString &projectId) { selectTask(taskId, projectId); },
                                         // The empty board's "Add task": the short dialog, with the shown project.
                                         .createTask =
                                             [this] {
                                                 (void)TaskModal::show(this, m_ref, m_projects, m_state.selectedProjectId);
                                             },
                                         .openReports = [this] { onViewChanged(AdminView::reports); }},
                                        m_theme))
    , m_panel(new TaskSidePanel(
          [this](const TaskRow &task) {
              return new DetailPanel(m_ref, task,
                                     {.onClose = [this] { closeDetail(); }, .onTaskChanged = [this] { resolveSelectedTask(); }},
                                     m_theme);
          },
          [this](std::optional<QString> projectId) {
              return new DesignCreateTaskScreen(m_ref, std::move(projectId), [this] { hideCreatePanel(); }, m_theme);
          },
          m_theme))
    , m_mount(new QVariantAnimation(this))
{
    using namespace tk::layout;
    setObjectName(QStringLiteral("adminDesktopShell"));
    m_desktop->setObjectName(QStringLiteral("desktopLayout"));
    auto *main = new QWidget;
    Row{noMargin, Spacing{0}, m_workspace, m_panel}.attachTo(main);
    auto *column = new QWidget;
    Column{noMargin, Spacing{0}, m_topBar, main}.attachTo(column);
    Row{noMargin, Spacing{0}, m_sidebar, column}.attachTo(m_desktop);
    // Keys that a focused child leaves unused travel up to m_desktop, where the event filter sees
    // them. Strong focus lets the layout take keys itself when no child has the focus.
    m_desktop->setFocusPolicy(Qt::StrongFocus);
    m_desktop->installEventFilter(this);

    AppToast::init(m_ref.read(navigatorKeyProvider));
    tk::launch(this, prepareAccountingSession());
    // The top bar fades in over the first 55 % of the mount.
    auto *fade = new QGraphicsOpacityEffect(m_topBar);
    fade->setOpacity(0.0);
    m_topBar->setGraphicsEffect(fade);
    m_mount->setDuration(kMountMs);
    m_mount->setStartValue(0.0);
    m_mount->setEndValue(1.0);
    connect(m_mount, &QVariantAnimation::valueChanged, this, [fade](const QVariant &value) {
        // With a mount of 600 ms the bar is fully opaque after 330 ms; the rest of the animation
        // leaves it so.
        fade->setOpacity(motion::easeOut(motion::interval(value.toDouble(), 0.0, 0.55)));
    });
    // Taking the effect off deletes it, and the handler above holds it as a plain pointer. It may
    // therefore go only after the animation has sent its last value.
    connect(m_mount, &QVariantAnimation::finished, this, [this] { m_topBar->setGraphicsEffect(nullptr); });
    m_mount->start();
    // Runs on a later turn of the event loop, once the constructor has returned.
    QTimer::singleShot(0, this, [this] { tk::launch(this, startUpLoads()); });

    // The user is not part of AdminShellState, so setState would see no difference; render has to
    // be called directly, as for the projects below.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &user) {
        m_user = user.user;
        render();
    });
    // Read again at every opening: until then the pins show as loading, not as the last shell's.
    tk::launch(this, m_ref.notifier(pinnedProjectsNotifierProvider).load());
    // The pins take two ways to the sidebar: the ids through the shell state and render, the
    // loaded flag through setLive, which the task counts below use as well.
    m_ref.watch(pinnedProjectsNotifierProvider, this, [this](const PinnedProjects &pins) {
        setPinnedProjectIds(pins.ids);
        m_live.pinsLoaded = pins.loaded;
        m_sidebar->setLive(m_live);
    });
    followUpdateCheck(m_ref, this);
    m_ref.watch(taskCacheProvider(TaskFilter{}), this, [this](const FilteredTaskCacheState &cache) {
        m_live.counts = *cache.totalCounts;
        m_sidebar->setLive(m_live);
    });
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &projects) {
        m_projects = projects.projects;
        render();
    });
}

AdminDesktopDashboardScreen::~AdminDesktopDashboardScreen() = default;

void AdminDesktopDashboardScreen::selectPhoneTab(int index)
{
    AdminShellState next = m_state;
    next.phoneTab = index;
    setState(std::move(next));
}

// Switches at once and keeps the selected project, without the question about unsaved work that
// chooseView asks.
void AdminDesktopDashboardScreen::onViewChanged(AdminView view)
{
    setState(m_state.withView(view));
}

bool AdminDesktopDashboardScreen::showWorkspaceView(const QString &view)
{
    if (isPhoneLayout())
        return false;
    // Walks the views by number from 0 to planning, so the enumerators must stay consecutive with
    // planning the last; a view added after it would not be found by name. An unknown name changes
    // nothing and gives false.
    for (int index = 0; index <= static_cast<int>(AdminView::planning); ++index) {
        const auto candidate = static_cast<AdminView>(index);
        if (adminViewName(candidate) == view) {
            chooseView(candidate);
            return true;
        }
    }
    return false;
}

std::optional<QString> AdminDesktopDashboardScreen::workspaceProjectId() const
{
    return m_state.selectedProjectId;
}

void AdminDesktopDashboardScreen::chooseView(AdminView view)
{
    chooseProjectView(m_state.selectedProjectId, view);
}

void AdminDesktopDashboardScreen::chooseProjectView(std::optional<QString> projectId, AdminView view)
{
    // The view left takes its forms with it, once what was typed in them is saved or let go.
    QWidget *leaving = view == m_state.currentView ? nullptr : m_workspace->currentScreen();
    // Nothing is left behind when the view stays the same or the workspace has no screen yet.
    // Choosing another project within the same view therefore applies at once.
    if (!leaving) {
        setState(m_state.withProject(std::move(projectId)).withView(view));
        return;
    }
    // The answer may come much later, so the change is made from the state at that time, not from
    // a copy taken now: a sidebar collapsed meanwhile stays collapsed. The guarded pointer covers
    // a shell destroyed while the question was open.
    tk::leaveThen(leaving, [shell = QPointer<AdminDesktopDashboardScreen>(this), projectId = std::move(projectId), view] {
        if (shell)
            shell->setState(shell->m_state.withProject(projectId).withView(view));
    });
}

void AdminDesktopDashboardScreen::onProjectSelected(std::optional<QString> projectId)
{
    setState(m_state.withProject(std::move(projectId)));
}

void AdminDesktopDashboardScreen::openProject(const QString &projectId)
{
    // Project and view change together, so the list is rendered once and never with the old
    // project.
    setState(m_state.withProject(projectId).withView(AdminView::list));
}

void AdminDesktopDashboardScreen::selectTask(int taskId, std::optional<QString> projectId)
{
    // Choosing the shown task again loses no typed text, so nothing is asked. Its project may
    // still differ, and if that changes the task's filter, setState looks the task up again.
    if (m_state.selectedTaskId == taskId) {
        setState(m_state.withTask(taskId, std::move(projectId)));
        return;
    }
    // The change is passed as a function, not as a finished state, because leaveTaskThen may apply
    // it only after the user has answered.
    leaveTaskThen([taskId, projectId = std::move(projectId)](const AdminShellState &state) { return state.withTask(taskId, projectId); });
}

void AdminDesktopDashboardScreen::leaveTaskThen(std::function<AdminShellState(const AdminShellState &)> change)
{
    QWidget *shown = m_panel->taskView();
    // Without a task view there is no typed text to ask about.
    if (!shown) {
        setState(change(m_state));
        return;
    }
    // The panel shows another task in the same views: what was typed for this one is saved or let go first.
    tk::leaveThen(shown, [shell = QPointer<AdminDesktopDashboardScreen>(this), change = std::move(change)] {
        if (shell)
            shell->setState(change(shell->m_state));
    });
}

void AdminDesktopDashboardScreen::closeDetail()
{
    // Applied directly, not through leaveTaskThen: the task is cleared without a question from
    // here.
    setState(m_state.withoutTask());
}

void AdminDesktopDashboardScreen::showCreatePanel()
{
    setState(m_state.withCreatePanel(true));
}

void AdminDesktopDashboardScreen::hideCreatePanel()
{
    setState(m_state.withCreatePanel(false));
}

void AdminDesktopDashboardScreen::toggleSidebarCollapsed()
{
    AdminShellState next = m_state;
    next.sidebarCollapsed = !next.sidebarCollapsed;
    setState(std::move(next));
}

void AdminDesktopDashboardScreen::setPinnedProjectIds(QStringList ids)
{
    AdminShellState next = m_state;
    next.pinnedProjectIds = std::move(ids);
    setState(std::move(next));
}

void AdminDesktopDashboardScreen::togglePinProject(const QString &projectId)
{
    // The shell state is not touched here; the pinned ids come back through the watch on
    // pinnedProjectsNotifierProvider.
    tk::launch(this, storePin(projectId));
}

bool AdminDesktopDashboardScreen::handleKey(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Escape)
        return false;
    // No following state means Escape has nothing to close; the key is then left to others.
    if (!m_state.afterEscape())
        return false;
    // The step is worked out again when it is applied. If the selection has gone by then, value_or
    // gives the same state back and setState drops it.
    leaveTaskThen([](const AdminShellState &state) { return state.afterEscape().value_or(state); });
    return true;
}

bool AdminDesktopDashboardScreen::eventFilter(QObject *watched, QEvent *event)
{
    // True stops the key here; false lets m_desktop handle it as usual.
    if (watched == m_desktop && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent &>(*event));
    return QWidget::eventFilter(watched, event);
}

void AdminDesktopDashboardScreen::setState(AdminShellState next)
{
    // An equal state ends here, so callers can pass one on without checking whether anything
    // changed.
    if (next == m_state)
        return;
    // Compared before m_state is overwritten. Going from task 5 to task 7 needs a lookup, as does
    // the same task under another filter; collapsing the sidebar does not.
    const bool taskLookupChanged =
        next.selectedTaskId != m_state.selectedTaskId || next.selectedTaskFilter() != m_state.selectedTaskFilter();
    m_state = std::move(next);
    // Rendering comes first because it tells the panel which task is selected, and the lookup then
    // hands its row to the panel's task view.
    render();
    if (taskLookupChanged)
        resolveSelectedTask();
}

void AdminDesktopDashboardScreen::render()
{
    const AdminShellState &s = m_state;
    m_sidebar->render({.currentView = s.currentView,
                       .selectedProjectId = s.selectedProjectId,
                       .projects = m_projects,
                       .loading = s.loading,
                       .pinnedProjectIds = s.pinnedProjectIds,
                       .collapsed = s.sidebarCollapsed,
                       .showsAccounts = m_user && m_user->isAdmin()});
    m_topBar->render(s.currentView, m_user);
    // Only the screens that are handed the projects and the selection see them change.
    const bool list = s.currentView == AdminView::list;
    const bool planning = s.currentView == AdminView::planning;
    const bool takesProjects = list || planning || s.currentView == AdminView::projects;
    // With the reports view shown and task 7 selected, the workspace gets no projects, no
    // selection and a closed panel, so choosing task 8 changes nothing in its inputs. Planning
    // gets the projects and the chosen project, but no task.
    m_workspace->render({.view = s.currentView,
                         .loading = s.loading,
                         .projects = takesProjects ? m_projects : std::vector<ProjectRow>{},
                         .selectedProjectId = list || planning ? s.selectedProjectId : std::nullopt,
                         .selectedTaskId = list ? s.selectedTaskId : std::nullopt,
                         .panelOpen = list && s.panelOpen()});
    // Once built, the phone layout is rendered even while hidden, so it is up to date when the
    // window narrows again.
    if (m_phone)
        m_phone->render(s, m_projects, m_user);
    m_panel->render({.createPanelShown = s.createPanelShown,
                     .createProjectId = s.createPanelShown ? s.createPanelProjectId() : std::nullopt,
                     .taskId = s.selectedTaskId});
}

void AdminDesktopDashboardScreen::resolveSelectedTask()
{
    if (!m_state.selectedTaskId)
        return;
    const int taskId = *m_state.selectedTaskId;
    const TaskFilter filter = m_state.selectedTaskFilter();
    // The task as the panel shows it (the newest copy an echo, a fetch or a move gave, also of
    // a task no lane holds), else the selected lane's copy, else the server's.
    TaskRow local = m_ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId);
    if (!local)
        local = m_ref.read(taskCacheProvider(filter)).getLocalTask(taskId);
    // A copy from either cache ends the lookup, even when there is no task view to take it; the
    // server is asked only if both have none.
    if (local) {
        if (SelectedTaskView *view = m_panel->taskView())
            view->setTask(local);
        return;
    }
    tk::launch(this, fetchSelectedTask(taskId, filter));
}

QCoro::Task<> AdminDesktopDashboardScreen::fetchSelectedTask(int taskId, TaskFilter filter)
{
    // The cache prints a failure; the placeholder stays until the selection changes.
    const tk::ErrorHandler printedByTheCache = [](std::exception_ptr) {};
    TaskCacheNotifier &cache = m_ref.notifier(taskCacheProvider(filter));
    auto fetching = tk::guarded(this, cache.getTaskById(taskId));
    // A failed fetch gives no value, and the coroutine ends below without touching the panel.
    const std::optional<TaskRow> fetched = co_await tk::guardedCall(std::move(fetching), printedByTheCache);
    if (!fetched)
        co_return;
    // The view is asked for after the wait, since the selection can move meanwhile: a row fetched
    // for task 5 is dropped when the panel already shows task 7.
    SelectedTaskView *view = m_panel->taskView();
    if (view && view->taskId() == taskId)
        view->setTask(*fetched);
}

QCoro::Task<> AdminDesktopDashboardScreen::startUpLoads()
{
    co_await tk::guarded(this, loadWorkspaceLists(m_ref));
    // The state is copied after the wait. A copy taken before it would undo each choice made while
    // the lists were loading.
    AdminShellState next = m_state;
    next.loading = false;
    setState(std::move(next));
}

QCoro::Task<> AdminDesktopDashboardScreen::prepareAccountingSession()
{
    auto lookup = accountingSessionFor(m_ref);
    const std::optional<accounting::AccountingSession> session = co_await tk::guarded(this, std::move(lookup));
    if (!session)
        co_return;
    // Stored before the signal, so that a receiver can read accountingSession() at once. Without a
    // session neither happens.
    m_accountingSession = session;
    emit accountingSessionReady();
}

// The id is taken by value because the coroutine goes on after togglePinProject has returned, when
// a reference to the caller's string could be dangling.
QCoro::Task<> AdminDesktopDashboardScreen::storePin(QString projectId)
{
    auto toggling = m_ref.notifier(pinnedProjectsNotifierProvider).toggle(projectId);
    const std::optional<bool> pinned = co_await tk::guarded(this, std::move(toggling));
    // No value means the pin was not stored. Otherwise the value is the new setting, and a false
    // one is a successful unpin, not a failure.
    if (!pinned) {
        AppToast::error(QStringLiteral("Error saving pin configurations"));
        co_return;
    }
    const PinNotice notice = pinNotice(*pinned, !isPhoneLayout());
    AppToast::show(notice.message, notice.tone);
}

QCoro::Task<> AdminDesktopDashboardScreen::signOut()
{
    // Asks for the whole window, not only the view shown; a refusal leaves the user signed in and
    // the screen as it was.
    auto asking = tk::mayLeave(window());
    const bool mayGo = co_await tk::guarded(this, std::move(asking));
    if (!mayGo)
        co_return;
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    // The login route opens only after the sign-out has finished.
    AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

AdminPhoneLayout *AdminDesktopDashboardScreen::buildPhoneLayout()
{
    auto *phone = new AdminPhoneLayout(m_ref,
                                       {.selectTab = [this](int index) { selectPhoneTab(index); },
                                        .chooseProject = [this](std::optional<QString> id) { onProjectSelected(std::move(id)); },
                                        .openTask = [this](int taskId, std::optional<QString> projectId) { selectTask(taskId, std::move(projectId)); },
                                        .closeTask = [this] { closeDetail(); },
                                        .togglePin = [this](const QString &id) { togglePinProject(id); }},
                                       m_theme, this);
    // The layout is built late and has missed every render so far, so it gets the current state
    // here.
    phone->render(m_state, m_projects, m_user);
    return phone;
}

void AdminDesktopDashboardScreen::applyLayoutByWidth()
{
    const bool phone = isPhoneLayout();
    // Built the first time the width asks for it, then kept: a window at desktop width never
    // pays for the tabs and their pages.
    if (phone && !m_phone)
        m_phone = buildPhoneLayout();
    if (m_phone) {
        // This screen has no layout of its own, so both arrangements are stretched over it by
        // hand.
        m_phone->setGeometry(rect());
        m_phone->setVisible(phone);
    }
    m_desktop->setVisible(!phone);
    // The focus is taken only if it lies outside the desktop layout. Otherwise each resize would
    // pull the cursor out of the text field in use.
    if (!phone && !m_desktop->hasFocus() && !m_desktop->isAncestorOf(QApplication::focusWidget()))
        m_desktop->setFocus();
}

void AdminDesktopDashboardScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void AdminDesktopDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_desktop->setGeometry(rect());
    // The choice between the layouts follows each resize: a width of 700 gives the phone layout,
    // 701 the desktop one.
    applyLayoutByWidth();
}

} // namespace oz
