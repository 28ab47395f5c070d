/*
 * Keeps the page's view state beside copies of what the providers last delivered, and redraws the
 * sidebar, top bar, main area and detail panel from the two. An intent from a child widget changes
 * the view state and calls render(), which works out the task lists again and hands them down. The
 * board has a second, shorter path: the cache watch and the inputs feed call renderBoard() alone,
 * leaving the other parts untouched. The board, the list and the detail panel are made on first
 * need and then reused. The opening loads start from the event loop, after the constructor has
 * returned.
 */
#include "screens/design_dashboard/design_dashboard_screen.h"

#include "components/clock_tween.h"
#include "components/toast/app_toast.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "providers/member_provider.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/design_dashboard/design_sidebar.h"
#include "screens/design_dashboard/design_topbar.h"
#include "screens/projects/project_empty_state.h"
#include "screens/projects/project_modal.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/tasks/board_inputs_feed.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/task_list_view.h"
#include "screens/tasks/task_modal.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

// Members are initialised in the order the class declares them: m_user is read through m_ref, and
// the two bars take m_theme and m_user, so those three must stay declared ahead of the bars. The
// user is read once here and not watched.
DesignDashboardScreen::DesignDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_user(m_ref.read(currentUserProvider).user)
    , m_sidebar(new DesignSidebar({.onProject = [this](std::optional<QString> projectId) { selectProject(std::move(projectId)); },
                                   .onViewMode = [this](ViewMode mode) { setViewMode(mode); },
                                   .onNewProject = [this] { showProjectModal(); }},
                                  m_theme))
    , m_topbar(new DesignTopbar(m_user,
                                {.onFilter = [this](DesignTaskFilter filter) { setFilter(filter); },
                                 .onSearch = [this](const QString &text) { setSearchText(text); }},
                                m_theme))
    , m_main(new QStackedLayout)
    , m_detailArea(new QWidget)
    , m_slide(new ClockTween(0, kDetailSlide, [this](double width) { m_detailArea->setFixedWidth(qRound(width)); }, this))
{
    setObjectName(QStringLiteral("designDashboardScreen"));
    // The page must be able to hold the keyboard focus itself, or Escape would not reach
    // keyPressEvent() while no child is focused.
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_topbar);
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addLayout(m_main, 1);
    m_detailArea->setObjectName(QStringLiteral("designDetailArea"));
    // Starts closed. m_slide later moves this fixed width between 0 and kDetailWidth, and the main
    // area, added with stretch 1, takes whatever is left.
    m_detailArea->setFixedWidth(0);
    m_detailArea->installEventFilter(this);
    body->addWidget(m_detailArea);
    column->addLayout(body, 1);
    row->addLayout(column, 1);

    // Made before the watches below, because renderBoard() returns early while there is no feed.
    // The key is passed as a function, so that it follows the selected project instead of staying
    // at the one from construction.
    m_boardFeed = new BoardInputsFeed(m_ref, [this] { return boardKey(); }, [this] { renderBoard(); }, this);
    // The index is rebuilt together with the list and before render(): the board gets the index
    // while the sidebar and the list view get the vector, and the two must describe the same
    // projects.
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
        m_projectsPhase = state.phase;
        m_projects = state.projects;
        m_projectIndex = ProjectIndex(m_projects);
        render();
    });
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        m_tasksPhase = state.allPhase;
        m_todayPhase = state.todayPhase;
        m_tasks = state.tasks;
        render();
    });
    // Only the phase is kept, for isLoading(). Nothing drawn here depends on it, so no render()
    // follows; the same holds for the members' phase below.
    m_ref.select(materialNotifierProvider, &MaterialState::listPhase, this, [this](const LoadPhase &phase) { m_materialsPhase = phase; });
    // Members go straight to the sidebar and are not part of render()'s inputs.
    m_ref.select(memberNotifierProvider, &MemberState::members, this,
                 [this](const std::vector<Member> &members) { m_sidebar->setMembers(members); });
    m_ref.select(memberNotifierProvider, &MemberState::phase, this, [this](const LoadPhase &phase) { m_membersPhase = phase; });
    watchBoardCache();
    render();
    // Queued once the page stands: it draws what the holders hold meanwhile.
    QTimer::singleShot(0, this, [this] { tk::launch(this, runLoads()); });
}

DesignDashboardScreen::~DesignDashboardScreen() = default;

// The results are not taken from the awaited calls: what they bring reaches the page through the
// watches set up in the constructor, which is why the last call's value is cast away. Each load is
// awaited before the next starts, so a throw from fetchMaterials(), for example, leaves the
// projects loaded but the tasks, today's schedule and the members unrequested.
QCoro::Task<> DesignDashboardScreen::runLoads()
{
    try {
        co_await tk::guarded(this, m_ref.notifier(projectNotifierProvider).load());
        co_await tk::guarded(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
        co_await tk::guarded(this, m_ref.notifier(taskNotifierProvider).loadAll());
        co_await tk::guarded(this, m_ref.notifier(taskNotifierProvider).fetchProductionScheduleToday());
        (void)co_await tk::guarded(this, m_ref.notifier(memberNotifierProvider).members());
    } catch (const std::exception &error) {
        // The loads after the failed one are not made; the holders keep what they hold.
        qWarning().noquote() << "The design board's loads stopped:" << error.what();
    }
}

std::vector<TaskRow> DesignDashboardScreen::designTasks() const
{
    // The oz:: qualifier is needed: inside the class the plain name finds this method, which takes
    // no arguments.
    return oz::designTasks(m_tasks);
}

std::vector<TaskRow> DesignDashboardScreen::visibleTasks() const
{
    // The clock is read anew on each call, so the same tasks and filter may give another result
    // later. With nobody signed in, the user id is passed as nullopt.
    return visibleDesignTasks(designTasks(), {.projectId = m_selectedProjectId,
                                              .filter = m_filter,
                                              .userId = m_user ? std::optional(m_user->id()) : std::nullopt,
                                              .searchText = m_searchText,
                                              .now = DateTime::now()});
}

void DesignDashboardScreen::selectProject(std::optional<QString> projectId)
{
    // Choosing the current project again must not close and reopen the cache watch.
    if (projectId == m_selectedProjectId)
        return;
    m_selectedProjectId = std::move(projectId);
    // Must come after the assignment, because boardKey() is built from m_selectedProjectId.
    watchBoardCache();
    render();
}

void DesignDashboardScreen::setViewMode(ViewMode mode)
{
    m_viewMode = mode;
    render();
}

void DesignDashboardScreen::setFilter(DesignTaskFilter filter)
{
    m_filter = filter;
    render();
}

void DesignDashboardScreen::setSearchText(const QString &text)
{
    m_searchText = text;
    render();
}

void DesignDashboardScreen::selectTask(int taskId)
{
    m_selectedTaskId = taskId;
    render();
}

void DesignDashboardScreen::closeDetail()
{
    m_selectedTaskId.reset();
    render();
}

void DesignDashboardScreen::showTaskModal()
{
    // The dialog reports its own failures; the page goes on at once.
    (void)TaskModal::show(this, m_ref, m_projects, m_selectedProjectId);
    render();
}

void DesignDashboardScreen::showProjectModal()
{
    (void)oz::showProjectModal(this, m_ref);
}

void DesignDashboardScreen::watchBoardCache()
{
    // One subscription is held at a time. The former project's watch is closed first, so that a
    // late change in its cache cannot overwrite m_boardCache after the switch.
    m_boardCacheWatch.close();
    m_boardCacheWatch = m_ref.watch(taskCacheProvider(boardKey()), this, [this](const FilteredTaskCacheState &cache) {
        m_boardCache = cache;
        renderBoard();
    });
}

// Two task lists are in play. The sidebar's counts and the detail panel get every design task,
// while renderMain() gets those left after project, filter and search. A selected task therefore
// keeps its panel open even when the filter hides it.
void DesignDashboardScreen::render()
{
    const std::vector<TaskRow> tasks = designTasks();
    m_sidebar->render({.projects = m_projects, .designTasks = tasks, .selectedProjectId = m_selectedProjectId, .viewMode = m_viewMode});
    m_topbar->render(designProjectById(m_projects, m_selectedProjectId), m_filter);
    renderMain(visibleTasks());
    renderDetail(tasks);
}

void DesignDashboardScreen::renderMain(const std::vector<TaskRow> &visible)
{
    // List mode ignores `visible`; only board mode can fall back to the empty view.
    if (m_viewMode == ViewMode::list) {
        TaskListView::Inputs inputs{.projects = m_projects,
                                    .selectedTaskId = m_selectedTaskId,
                                    .onTaskSelected = [this](int taskId, const QString &) { selectTask(taskId); }};
        // The first inputs go in through the constructor, later ones through setInputs(), so the
        // same list widget survives every render.
        if (!m_list) {
            m_list = new TaskListView(m_ref, std::move(inputs), m_theme, this);
            m_main->addWidget(m_list);
        } else {
            m_list->setInputs(std::move(inputs));
        }
        m_main->setCurrentWidget(m_list);
        return;
    }
    if (!visible.empty()) {
        if (!m_board) {
            m_board = new BoardView(m_theme);
            m_main->addWidget(m_board);
        }
        // The board has to exist by now, since renderBoard() does nothing without one, and it is
        // filled before it is brought to the front.
        renderBoard();
        m_main->setCurrentWidget(m_board);
        return;
    }
    const std::optional<QString> name = designEmptyBoardName(m_selectedProjectId, m_projects);
    // Both tests are needed. When there is no name to show, `name` and the initial m_emptyName are
    // both nullopt and compare equal although no view has been made yet.
    if (!m_empty || name != m_emptyName) {
        // The view takes its name when made: another name is another view.
        if (m_empty)
            m_empty->deleteLater();
        m_emptyName = name;
        m_empty = new ProjectEmptyState(name, [] {}, m_theme);
        m_main->addWidget(m_empty);
    }
    m_main->setCurrentWidget(m_empty);
}

void DesignDashboardScreen::renderBoard()
{
    // The cache watch and the feed may call in before the first board is made. Once made, the
    // board is refreshed even while the list is in front.
    if (!m_board || !m_boardFeed)
        return;
    // `filter` here is the cache key, which carries the project only; it is not the quick filter
    // in m_filter.
    TaskBodyInputs inputs{.filter = boardKey(), .projects = m_projectIndex, .projectId = m_selectedProjectId, .selectedTaskId = m_selectedTaskId};
    inputs.onTaskSelected = [this](int taskId, const QString &) { selectTask(taskId); };
    inputs.onCreateTask = [this] { showTaskModal(); };
    inputs.loadPage = taskCachePageLoader(m_ref, boardKey(), this);
    inputs.board = m_boardFeed->inputs();
    m_board->render(inputs, m_boardCache);
}

void DesignDashboardScreen::renderDetail(const std::vector<TaskRow> &designTasks)
{
    // The width follows the selection, whereas the panel follows the row found below. On closing,
    // the panel is hidden at once while the area is still sliding back to 0.
    m_slide->moveTo(m_selectedTaskId ? kDetailWidth : 0);
    // The id is looked up in the fresh rows on each pass, so the panel follows changes to its
    // task. A default TaskRow tests false and stands for "not found".
    TaskRow selected;
    if (m_selectedTaskId)
        for (const TaskRow &task : designTasks)
            if (task->id() == *m_selectedTaskId)
                selected = task;
    if (!selected) {
        if (m_panel)
            m_panel->hide();
        return;
    }
    if (!m_panel) {
        m_panel = new DetailPanel(m_ref, selected, {.onClose = [this] { closeDetail(); }, .onTaskChanged = [this] { advanceTask(); }, .showActionBar = true},
                                  m_theme, m_detailArea);
        // The panel sits in no layout, and eventFilter() acts only on later resizes, so its first
        // geometry is set by hand. After that, setTask() is called only when the row differs from
        // the one shown.
        m_panel->setGeometry(0, 0, kDetailWidth, m_detailArea->height());
    } else if (m_panel->task() != selected) {
        m_panel->setTask(selected);
    }
    m_panel->show();
}

// Looks the selected task up in the rows held at this moment and announces its current status. A
// status without an announcement shows no toast, but the page is rendered either way.
void DesignDashboardScreen::advanceTask()
{
    if (!m_selectedTaskId)
        return;
    for (const TaskRow &task : designTasks()) {
        if (task->id() != *m_selectedTaskId)
            continue;
        if (const std::optional<DesignStageAnnouncement> announcement = designStageAnnouncement(task->status()))
            AppToast::show(announcement->message, announcement->tone);
        break;
    }
    render();
}

void DesignDashboardScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_selectedTaskId) {
        closeDetail();
        event->accept();
        return;
    }
    // Keys not used here, Escape without a selected task included, are left for the parent widget.
    event->ignore();
}

// Presses that a child accepts, such as those on the filter chips, do not arrive here. Focus is
// cleared only when it lies in the board, and accepting the event stops it from travelling on to
// the parent.
void DesignDashboardScreen::mousePressEvent(QMouseEvent *event)
{
    qDebug().noquote() << "unfocus now from add new task";
    if (QWidget *focused = QApplication::focusWidget(); focused && m_board && (focused == m_board || m_board->isAncestorOf(focused)))
        focused->clearFocus();
    event->accept();
}

void DesignDashboardScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus is taken on the first show only; a later show leaves it where it is.
    if (!m_focusTaken) {
        m_focusTaken = true;
        setFocus(Qt::OtherFocusReason);
    }
}

// Resizes come with the steps of the slide as well as with changes of the window's height; only
// the height is taken over. The area may be resized before a panel exists, hence the m_panel test.
// The event is not consumed.
bool DesignDashboardScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The panel keeps its full width while the area slides, clipped by it.
    if (watched == m_detailArea && event->type() == QEvent::Resize && m_panel)
        m_panel->setGeometry(0, 0, kDetailWidth, m_detailArea->height());
    return QWidget::eventFilter(watched, event);
}

void DesignDashboardScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
