/*
 * Shows the tasks of one project, or of no particular project, as a table, a phone list or a
 * board, with a spinner or an error in their place when needed. Preferences, the task cache, the
 * connection and the window's width each update a member and then redraw from it: renderChrome
 * does the bars, renderBody picks and fills the body. User actions mostly go the other way, into
 * the providers, and come back through the watches. Task changes take a separate path and end in a
 * toast.
 */
#include "screens/tasks/task_list_view.h"

#include "components/progress_ring.h"
#include "components/toast/app_toast.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_list_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/task_cell_saves.h"
#include "screens/tasks/board_inputs_feed.h"
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/task_error_view.h"
#include "screens/tasks/task_phone_bar.h"
#include "screens/tasks/task_project_header.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/launch.h>

#include <QEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr std::chrono::seconds kAnnouncementShown{3};

QWidget *centredSpinner(const ScreenTheme &theme)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("taskListSpinner"));
    auto *column = new QVBoxLayout(holder);
    column->addWidget(new ProgressRing(colours::kPrimary, 2.5, 28, theme), 0, Qt::AlignCenter);
    return holder;
}

} // namespace

// Takes the standard bodies; the constructor below lets the caller supply the factories instead.
TaskListView::TaskListView(tk::Ref ref, Inputs inputs, ScreenTheme theme, QWidget *parent)
    : TaskListView(std::move(ref), std::move(inputs), TaskModeBodies::standard(), std::move(theme), parent)
{
}

TaskListView::TaskListView(tk::Ref ref, Inputs inputs, TaskModeBodies bodies, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_inputs(std::move(inputs)), m_bodies(std::move(bodies)), m_theme(std::move(theme)),
      m_header(new TaskProjectHeader([this](TaskViewMode mode) { setViewMode(mode); }, m_theme)),
      m_phoneBar(new TaskPhoneBar([this](TaskViewMode mode) { setViewMode(mode); }, m_theme)),
      m_toolbar(new ColumnToolbar({.onToggle = [this](const QString &id) { m_ref.notifier(taskListPrefsProvider).toggleColumn(id); },
                                   .onReset = [this] { m_ref.notifier(taskListPrefsProvider).resetColumns(); }},
                                  m_theme)),
      m_stack(new QStackedLayout), m_spinner(centredSpinner(m_theme)), m_error(new TaskErrorView([this] { retry(); }, m_theme))
{
    // The index has to be there before the first render, which looks up the active project's name
    // and colour in it.
    indexProjects();
    setObjectName(QStringLiteral("taskListView"));
    // Only these two pages exist from the start; bodyWidget adds the others when they are first
    // shown.
    m_stack->addWidget(m_spinner);
    m_stack->addWidget(m_error);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_phoneBar);
    column->addWidget(m_toolbar);
    column->addLayout(m_stack, 1);
    // Wide until the view stands in a window whose width says otherwise.
    m_narrow = parent && window()->width() <= kPhoneWidth;

    m_ref.watch(taskListPrefsProvider, this, [this](const TaskListPrefs &prefs) {
        m_prefs = prefs;
        renderChrome();
        renderBody();
    });
    // bodyFor needs only to know whether there are tasks, so the state is cut down to that one
    // bool.
    m_ref.select(
        taskNotifierProvider, [](const TaskState &state) { return !state.tasks.empty(); }, this,
        [this](bool held) {
            m_tasksHeld = held;
            renderBody();
        });
    m_ref.watch(taskCacheConnectionStatusProvider, this, [this](const tk::AsyncValue<ConnectionStatus> &status) {
        // Not sampled yet, or its stream failed: no status to show.
        m_connection = status.value() && !status.hasError() ? std::optional(*status.value()) : std::nullopt;
        renderConnection();
    });
    m_ref.listen(taskChangesStreamProvider, this, [this](const tk::AsyncValue<TaskChangeEvent> &, const tk::AsyncValue<TaskChangeEvent> &next) {
        // A value that comes with an error or a loading state is not taken for a new change, so it
        // is not announced.
        if (next.value() && !next.hasError() && !next.isLoading())
            announce(*next.value());
    });
    watchCache();
    renderChrome();
    renderBody();
}

TaskFilter TaskListView::filter() const
{
    return TaskFilter{.projectId = m_inputs.projectId};
}

void TaskListView::setInputs(Inputs inputs)
{
    // Compared before the move below overwrites the old project. The cache's filter depends on the
    // project alone, so other new inputs keep the current watch.
    const bool otherCache = inputs.projectId != m_inputs.projectId;
    m_inputs = std::move(inputs);
    indexProjects();
    if (otherCache)
        watchCache();
    renderChrome();
    renderBody();
}

void TaskListView::indexProjects()
{
    // Hosts hand the same rows on every render; the index is built when they hand others.
    if (m_projects.rows() != m_inputs.projects)
        m_projects = ProjectIndex(m_inputs.projects);
}

void TaskListView::watchCache()
{
    // The old watch ends first, so that the previous project's cache can no longer write to
    // m_cache.
    m_cacheWatch.close();
    m_cacheWatch = m_ref.watch(taskCacheProvider(filter()), this, [this](const FilteredTaskCacheState &cache) {
        m_cache = cache;
        renderBody();
    });
}

void TaskListView::watchBoardInputs()
{
    // The feed gets the filter as a function, so it can ask for the current project's filter at
    // any time. It is a child of the view and is made once, along with the board.
    m_boardFeed = new BoardInputsFeed(m_ref, [this] { return filter(); }, [this] { renderBody(); }, this);
}

// Changes the preference only; the watch on the preferences then sets m_prefs and redraws.
void TaskListView::setViewMode(TaskViewMode mode)
{
    m_ref.notifier(taskListPrefsProvider).setViewMode(mode);
}

void TaskListView::retry()
{
    TaskNotifier &tasks = m_ref.notifier(taskNotifierProvider);
    tasks.clearError();
    // Without a project the filter stays an empty object.
    tk::Json projectFilter = tk::Json::object();
    if (m_inputs.projectId)
        projectFilter["projectId"] = m_inputs.projectId->toStdString();
    tasks.loadTasks(projectFilter);
    // The error gives way once the cache has its counts again.
    tk::launch(this, m_ref.notifier(taskCacheProvider(filter())).fetchMetadataCounts());
}

// Production mode has no phone form, so a narrow view shows the list instead. The stored
// preference is left alone, and widening the window brings production back.
TaskViewMode TaskListView::shownMode() const
{
    return m_narrow && m_prefs.viewMode == TaskViewMode::production ? TaskViewMode::list : m_prefs.viewMode;
}

// The order decides. The board comes first, so neither loading counts nor a cache error replaces
// it. Loading comes before the error, so with no tasks held, a reload shows the spinner even while
// an old error is still set; with tasks held, that error stays on show.
TaskListView::Body TaskListView::bodyFor() const
{
    if (shownMode() == TaskViewMode::board)
        return Body::board;
    if (m_cache.isLoadingCounts && !m_tasksHeld)
        return Body::spinner;
    if (m_cache.error)
        return Body::error;
    return m_narrow ? Body::phoneList : Body::table;
}

// Makes a body the first time it is asked for and keeps it from then on. Call it only for the
// table, the phone list or the board: any other value would fall through to the board.
TaskModeBody *TaskListView::bodyWidget(Body body)
{
    TaskModeBody **slot = body == Body::table ? &m_table : body == Body::phoneList ? &m_phoneList : &m_board;
    if (!*slot) {
        const TaskBodyFactory &make = body == Body::table ? m_bodies.table : body == Body::phoneList ? m_bodies.phoneList : m_bodies.board;
        *slot = make(m_theme);
        m_stack->addWidget(*slot);
        // The slot is already filled here, so a render set off by the feed finds the board and
        // does not make a second one. The feed must also exist before renderBody gathers the
        // inputs, which read from it.
        if (body == Body::board)
            watchBoardInputs();
    }
    return *slot;
}

TaskBodyInputs TaskListView::bodyInputs() const
{
    TaskBodyInputs inputs{.filter = filter(),
                          .projects = m_projects,
                          .projectId = m_inputs.projectId,
                          .selectedTaskId = m_inputs.selectedTaskId,
                          .compact = m_inputs.compact,
                          .productionMode = shownMode() == TaskViewMode::production,
                          .narrow = m_narrow,
                          .visibleColumnIds = effectiveVisibleColumns(m_prefs.columns, m_inputs.projectId.has_value())};
    inputs.columns = buildColumns(inputs.visibleColumnIds, m_prefs.columns.widths, m_inputs.compact);
    inputs.onTaskSelected = m_inputs.onTaskSelected;
    inputs.onCreateTask = m_inputs.onCreateTask;
    // Set once the board has been shown for the first time; until then the board's inputs keep
    // their default.
    if (m_boardFeed)
        inputs.board = m_boardFeed->inputs();
    tk::Ref ref = m_ref;
    inputs.onResizeColumn = [ref](const QString &id, double delta) { ref.notifier(taskListPrefsProvider).resizeColumn(id, delta); };
    inputs.onResizeEnd = [ref] { ref.notifier(taskListPrefsProvider).saveWidths(); };
    // The callbacks hold the view as a bare pointer, so they must not be called after it is gone.
    // The cast is needed because this method is const while the saves and the page loader work on
    // a mutable object.
    QObject *context = const_cast<TaskListView *>(this);
    inputs.loadPage = taskCachePageLoader(ref, filter(), context);
    inputs.savePriority = [ref, context](const TaskRow &task, TaskPriority priority) {
        auto *view = static_cast<QWidget *>(context);
        // The coroutine's lambda captures nothing and takes what it needs by value. Captures would
        // live in the temporary lambda, which is gone once this statement ends, while parameters
        // are kept in the coroutine's frame until the save finishes.
        tk::launch(context, [](tk::Ref ref, QWidget *view, TaskRow task, TaskPriority priority) -> QCoro::Task<> {
            (void)co_await saveTaskPriority(ref, view, std::move(task), priority);
        }(ref, view, task, priority));
    };
    inputs.saveBilling = [ref, context](const TaskRow &task, BillingStatus billing) {
        auto *view = static_cast<QWidget *>(context);
        tk::launch(context, [](tk::Ref ref, QWidget *view, TaskRow task, BillingStatus billing) -> QCoro::Task<> {
            (void)co_await saveTaskBilling(ref, view, std::move(task), billing);
        }(ref, view, task, billing));
    };
    return inputs;
}

void TaskListView::renderChrome()
{
    const TaskViewMode shown = shownMode();
    m_header->setVisible(!m_narrow);
    m_phoneBar->setVisible(m_narrow);
    m_toolbar->setVisible(!m_narrow && shown != TaskViewMode::board);
    if (m_narrow) {
        m_phoneBar->setShown(shown);
    } else {
        // Stays empty without a project, and also when the project's id is not among the rows.
        std::optional<TaskProjectHeader::ActiveProject> active;
        if (m_inputs.projectId)
            if (const ProjectRow project = m_projects.find(*m_inputs.projectId))
                active = TaskProjectHeader::ActiveProject{project->name, toQColor(project->color)};
        m_header->render({active, shown});
    }
    // isVisibleTo tells whether the toolbar would show if the view did, so it is filled even while
    // the view itself is still hidden; isVisible would be false then.
    if (m_toolbar->isVisibleTo(this))
        m_toolbar->render({m_prefs.columns.visibleOptional, m_inputs.compact, m_inputs.projectId.has_value()});
}

void TaskListView::renderBody()
{
    m_body = bodyFor();
    if (m_body == Body::spinner) {
        m_stack->setCurrentWidget(m_spinner);
        return;
    }
    if (m_body == Body::error) {
        // bodyFor answers error only when the cache has a message, so there is one to read here.
        m_error->setMessage(*m_cache.error);
        m_stack->setCurrentWidget(m_error);
        return;
    }
    TaskModeBody *shown = bodyWidget(m_body);
    ++m_bodyRenders;
    // Filled before it is brought to the front, so that its previous content does not show first.
    shown->render(bodyInputs(), m_cache);
    m_stack->setCurrentWidget(shown);
}

void TaskListView::renderConnection()
{
    // Both bars are told, the hidden one too, because renderChrome does not pass the status on
    // when the width swaps them.
    m_header->setConnection(m_connection);
    m_phoneBar->setConnection(m_connection);
}

void TaskListView::announce(const TaskChangeEvent &event)
{
    // Put aside by its host (the shell keeps it hidden while another view shows), it announces
    // nothing, as when it was not there.
    if (isHidden())
        return;
    const QDateTime now = tk::Clock::current().now();
    // A dropped event returns before the window is replaced, so it does not start a new one.
    if (m_window.drops(event.taskId, now))
        return;
    // Let through: a new window opens for its task, whether or not a toast shows.
    m_window = TaskAnnouncementWindow::after(event.taskId, now);
    // Read at each event, so a change of the setting counts from the next one.
    if (!m_ref.read(taskUpdateNoticesOnProvider)())
        return;
    if (const std::optional<TaskAnnouncement> announcement = taskAnnouncementOf(event))
        AppToast::show(announcement->title, ToastTone::info,
                       {.duration = std::chrono::milliseconds(kAnnouncementShown), .icon = announcement->icon, .subtitle = announcement->subtitle});
}

void TaskListView::followWindowWidth()
{
    // A window exactly kPhoneWidth wide counts as narrow. Resizing that stays on one side of the
    // limit redraws nothing.
    const bool narrow = window()->width() <= kPhoneWidth;
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    renderChrome();
    renderBody();
}

void TaskListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The view may be shown in another window than before, so the filter moves from the old one to
    // the new. The width is then checked at every show, as the new window may already be on the
    // other side of the limit.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    followWindowWidth();
}

bool TaskListView::eventFilter(QObject *watched, QEvent *event)
{
    // Qt has stored the new size by the time it sends Resize, so width() is already current. The
    // event is only observed and still reaches the window.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        followWindowWidth();
    return QWidget::eventFilter(watched, event);
}

void TaskListView::paintEvent(QPaintEvent *)
{
    // The colour is looked up at each paint rather than stored.
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
