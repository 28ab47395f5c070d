/*
 * Builds the dashboard's widgets once and then redraws them from provider state. The task and
 * project listeners copy what they receive into members and call render(), which sorts the tasks,
 * picks the body page and feeds counts, card states and rows to the widgets. Loading runs the
 * other way: load() and refresh() start coroutines on the holders, whose changes come back through
 * the listeners. A delivery goes from a queue card through runDeliverSheet() to deliver(), with
 * m_sheet linking the two coroutines while the sheet is open.
 */
#include "screens/delivery_dashboard/delivery_dashboard_screen.h"

#include "components/dashboard/dash_card_list.h"
#include "components/dashboard/dash_error_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/haptics.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/models/project.h"
#include "core/models/task.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "enums/task_status.h"
#include "notifiers/await_keeping_failure.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/delivery_dashboard/delivery_card_states.h"
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"
#include "screens/delivery_dashboard/delivery_deliver_sheet.h"
#include "screens/delivery_dashboard/delivery_done_card_delegate.h"
#include "screens/delivery_dashboard/delivery_empty_state.h"
#include "screens/delivery_dashboard/delivery_queue_card_delegate.h"
#include "screens/delivery_dashboard/delivery_queue_gestures.h"
#include "screens/delivery_dashboard/delivery_skeleton_list.h"
#include "screens/delivery_dashboard/delivery_stats_strip.h"
#include "screens/delivery_dashboard/delivery_tab_bar.h"
#include "screens/delivery_dashboard/delivery_top_bar.h"
#include "screens/delivery_dashboard/delivery_user_sheet.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/navigation/navigator.h>

#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace oz {

namespace {

// These indices have to match the order in which the constructor adds the pages to m_body.
constexpr int kDeliveryBodySkeleton = 0;
constexpr int kDeliveryBodyTabs = 1;
constexpr int kDeliveryBodyError = 2;
constexpr int kDeliveryColumnMaxWidth = 760;
// Doubles as the mark by which runDeliverSheet() sees that a confirmation is already open.
const QString kDeliverSheetRoute = QStringLiteral("deliveryDeliverSheet");

std::vector<int> deliveryIds(const std::vector<TaskRow> &tasks)
{
    std::vector<int> ids;
    ids.reserve(tasks.size());
    for (const TaskRow &task : tasks)
        ids.push_back(task->id());
    return ids;
}

} // namespace

// The order in the body matters: the listeners fire while they are being registered and call
// render(), which uses the lists, the empty states and the error page, so all of these must exist
// before the first listen.
DeliveryDashboardScreen::DeliveryDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_queueCards(new DeliveryCardStates(this))
    , m_doneCards(new DeliveryCardStates(this))
    , m_queueRows(new RowListModel<TaskRow, int>([](const TaskRow &task) { return task->id(); },
                                                 [](const TaskRow &task) { return task->name; }))
    , m_doneRows(new RowListModel<TaskRow, int>([](const TaskRow &task) { return task->id(); },
                                                [](const TaskRow &task) { return task->name; }))
    , m_queueDelegate(new DeliveryQueueCardDelegate(m_queueCards, m_theme))
    , m_doneDelegate(new DeliveryDoneCardDelegate(m_doneCards, m_theme))
    , m_topBar(new DeliveryTopBar(m_theme))
    , m_stats(new DeliveryStatsStrip(m_theme))
    , m_tabBar(new DeliveryTabBar(m_theme))
    , m_body(new QStackedWidget)
    , m_tabs(new QStackedWidget)
{
    setObjectName(QStringLiteral("deliveryDashboardScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    auto *statsRoom = new QWidget;
    auto *statsColumn = new QVBoxLayout(statsRoom);
    statsColumn->setContentsMargins(16, 15, 16, 12);
    statsColumn->addWidget(m_stats);
    column->addWidget(statsRoom);
    column->addWidget(m_tabBar);
    column->addWidget(m_body, 1);

    m_queueList = new DashCardList(m_queueRows, m_queueDelegate);
    m_queueList->setObjectName(QStringLiteral("deliveryQueueList"));
    m_queueList->setFocusPolicy(Qt::StrongFocus);
    new DeliveryQueueGestures(m_queueList, m_queueCards, [this](const TaskRow &task) { openDeliverSheet(task); });
    m_doneList = new DashCardList(m_doneRows, m_doneDelegate);
    m_doneList->setObjectName(QStringLiteral("deliveryDoneList"));
    m_queueEmpty = new DeliveryEmptyState(dashIcons::kInventory, 0xFFECFDF5, 0xFF10B981, QStringLiteral("All caught up!"),
                                          QStringLiteral("No delivery jobs waiting.\nPull down to check for updates."), m_theme);
    m_queueEmpty->setObjectName(QStringLiteral("deliveryQueueEmpty"));
    m_doneEmpty = new DeliveryEmptyState(dashIcons::kTruck, 0xFFF1F5F9, 0xFF94A3B8, QStringLiteral("Nothing delivered yet"),
                                         QStringLiteral("Completed deliveries will\nappear here."), m_theme);
    m_doneEmpty->setObjectName(QStringLiteral("deliveryDoneEmpty"));
    // The order fixes the tab numbers, 0 for the queue and 1 for the done list. Each call also
    // fills in the pull member passed to it.
    m_tabs->addWidget(tabPage(m_queueList, m_queueEmpty, m_queuePull, 20));
    m_tabs->addWidget(tabPage(m_doneList, m_doneEmpty, m_donePull, 20));
    m_error = new DashErrorState(QString(), [this] { load(); }, m_theme);
    m_error->retryButton()->setLabel(QStringLiteral("Try again"));
    m_body->addWidget(new DeliverySkeletonList(m_theme));
    m_body->addWidget(m_tabs);
    m_body->addWidget(m_error);

    // The signal does not say which card moved, so a step of one card's entrance repaints the
    // list's whole viewport.
    connect(m_queueCards, &DeliveryCardStates::changed, m_queueList->viewport(), qOverload<>(&QWidget::update));
    connect(m_doneCards, &DeliveryCardStates::changed, m_doneList->viewport(), qOverload<>(&QWidget::update));
    connect(m_tabBar, &DeliveryTabBar::tabPressed, this, &DeliveryDashboardScreen::showTab);
    connect(m_topBar, &DeliveryTopBar::avatarPressed, this, &DeliveryDashboardScreen::openUserSheet);

    // Listened in step: a pull asked twice in one turn sees the first one's loads in flight.
    m_ref.listen(
        taskNotifierProvider, this,
        [this](const TaskState &, const TaskState &state) {
            // The first call comes during registration, before the project listener exists, so
            // render() then works with the project phase's initial value.
            m_tasks = state.tasks;
            m_tasksPhase = state.allPhase;
            render();
        },
        {.fireImmediately = true});
    m_ref.listen(
        projectNotifierProvider, this,
        [this](const ProjectState &, const ProjectState &state) {
            m_projectsPhase = state.phase;
            // Built anew on each change, so a project that left the holder also leaves the map.
            // The delegates get the new map before render() asks for the repaint.
            m_projects.clear();
            for (const ProjectRow &project : state.projects)
                m_projects.insert(project->id(), {.name = project->name, .colour = toQColor(project->color)});
            m_queueDelegate->setProjects(m_projects);
            m_doneDelegate->setProjects(m_projects);
            render();
        },
        {.fireImmediately = true});
    // The user is kept as well as shown, because openUserSheet() needs it later.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_user = state.user;
        m_topBar->setUser(m_user);
    });
    render();
    // Comes after the listeners, so the phase changes of this load already reach render().
    load();
}

DeliveryDashboardScreen::~DeliveryDashboardScreen() = default;

// Wraps a list and its empty state in one scrolling page and returns it for m_tabs. Both stand in
// the same column, and render() shows one of them at a time. The pull helper is handed back
// through the reference parameter.
QScrollArea *DeliveryDashboardScreen::tabPage(DashCardList *list, DeliveryEmptyState *empty, PullToRefresh *&pull, int bottomGap)
{
    // On a wide window the cards keep a readable width in the middle.
    auto *cards = new QWidget;
    cards->setMaximumWidth(kDeliveryColumnMaxWidth);
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(list);
    column->addWidget(empty);
    column->addStretch();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(16, 14, 16, bottomGap);
    row->addStretch(1);
    // With stretches of 1, 1000 and 1 the cards take nearly the whole width until they reach their
    // maximum, and the spacers share what is left. In a 1200 wide page the margins leave 1168, the
    // cards stop at 760 and about 204 stays free on either side.
    row->addWidget(cards, 1000);
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // QScrollArea::setWidget() switches the widget's background filling on, so switching it off
    // has to come after this call.
    scroll->setWidget(content);
    // The scroll area fills what it holds with the window colour: the cards stand on the page.
    content->setAutoFillBackground(false);
    pull = new PullToRefresh(scroll, [this] { refresh(); }, m_theme(colours::kPrimary), m_theme);
    // The list is as tall as its cards: the page's scroll brings the one the keys moved to into view.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, scroll, [list, scroll](const QModelIndex &current) {
        // While the focus is elsewhere, a change of the current row leaves the scroll position as
        // it is.
        if (!list->hasFocus() || !current.isValid())
            return;
        const QRect card = list->visualRect(current);
        const QPoint centre = list->mapTo(scroll->widget(), card.center());
        // The margin is measured from the card's centre, so half the height plus 8 brings the
        // whole card into view with 8 to spare: 68 above and below the centre for a 120 high card.
        scroll->ensureVisible(centre.x(), centre.y(), 0, card.height() / 2 + 8);
    });
    return scroll;
}

int DeliveryDashboardScreen::currentTab() const
{
    return m_tabs->currentIndex();
}

// Sets the page and the bar together so that they cannot disagree; presses on the bar and
// slideToTab() both end up here.
void DeliveryDashboardScreen::showTab(int tab)
{
    m_tabs->setCurrentIndex(tab);
    m_tabBar->setCurrent(tab);
}

// Switches the tab at once and then moves the new page in from the right edge. The animation
// belongs to the page and dies with it, so it cannot move a deleted widget, and its end value of 0
// leaves the page in its normal place.
void DeliveryDashboardScreen::slideToTab(int tab)
{
    // Without this, a list already in view would jump out to the right and slide in again.
    if (currentTab() == tab)
        return;
    showTab(tab);
    QWidget *page = m_tabs->currentWidget();
    auto *slide = new QVariantAnimation(page);
    slide->setDuration(250);
    slide->setStartValue(double(m_tabs->width()));
    slide->setEndValue(0.0);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide, &QVariantAnimation::valueChanged, page, [page](const QVariant &x) { page->move(int(x.toDouble()), 0); });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Serves both the opening of the screen and the error page's "Try again".
void DeliveryDashboardScreen::load()
{
    tk::launch(this, runFirstLoad());
}

LoadPhase DeliveryDashboardScreen::phase() const
{
    return together({m_tasksPhase, m_projectsPhase});
}

// Shared by the first load and the pull. It ends by throwing if either request failed, and its two
// callers differ in how they treat that.
QCoro::Task<> DeliveryDashboardScreen::loadTasksAndProjects()
{
    // Both requests go out at once; the first failure is told once both have ended.
    QCoro::Task<> tasks = m_ref.notifier(taskNotifierProvider).loadAll();
    // A QCoro task starts running when it is created, so this request is under way before the
    // first await below.
    QCoro::Task<> projects = m_ref.notifier(projectNotifierProvider).load();
    // Lives in the coroutine's frame, so the handler may hold a reference to it across both
    // awaits.
    std::exception_ptr failure;
    // Made before the awaits: GCC 12 destroys a temporary of a co_await expression twice.
    const tk::ErrorHandler keepFirst = [&failure](std::exception_ptr error) {
        if (!failure)
            failure = std::move(error);
    };
    // The tasks are awaited first, so when both requests fail it is the tasks' error that is kept,
    // whichever ended earlier. Catching it here lets the wait for the projects go ahead.
    auto tasksDone = tk::guardedCall(tk::guarded(this, std::move(tasks)), keepFirst);
    (void)co_await tasksDone;
    auto projectsDone = tk::guardedCall(tk::guarded(this, std::move(projects)), keepFirst);
    (void)co_await projectsDone;
    if (failure)
        std::rethrow_exception(failure);
}

// Unlike refresh(), this adds no toast of its own.
QCoro::Task<> DeliveryDashboardScreen::runFirstLoad()
{
    // A failure shows from the holders' phases, in place of the tabs.
    auto loaded = awaitKeepingFailure(this, loadTasksAndProjects());
    co_await loaded;
}

void DeliveryDashboardScreen::refresh()
{
    // Covers the opening load too, not just an earlier pull. The check stands before the haptic,
    // so an ignored pull gives no feedback.
    if (phase().isLoading())
        return;
    Haptics::selectionClick();
    // The handler reports in a toast because the tabs, once shown, stay in place when a load
    // fails.
    tk::launch(this, loadTasksAndProjects(), [](std::exception_ptr error) {
        AppToast::error(QStringLiteral("Could not refresh the deliveries"), {.subtitle = tk::describeError(std::move(error))});
    });
}

void DeliveryDashboardScreen::openDeliverSheet(const TaskRow &task)
{
    tk::launch(this, runDeliverSheet(task));
}

// Shows the confirmation and waits until it closes. The task is taken by value because the
// coroutine goes on after openDeliverSheet() has returned, when a reference to the caller's row
// could be gone.
QCoro::Task<> DeliveryDashboardScreen::runDeliverSheet(TaskRow task)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    // A second request while a confirmation is open is dropped, so there is one sheet at a time
    // for m_sheet to name.
    if (!navigator || navigator->routeNames().contains(kDeliverSheetRoute))
        co_return;
    Haptics::lightImpact();
    std::optional<DeliveryProject> project;
    // The project may not be loaded or known; the sheet then gets an empty optional.
    if (const auto found = m_projects.constFind(task->projectId); found != m_projects.constEnd())
        project = *found;
    // The callback holds its own copy of the task, so a later change of the rows does not alter
    // which job is delivered.
    auto *sheet = new DeliveryDeliverSheet(task, std::move(project), [this, task] { tk::launch(this, deliver(task)); }, m_theme);
    // Set before the sheet is shown, because deliver() reads it as soon as the confirmation is
    // pressed.
    m_sheet = sheet;
    auto closed = tk::guarded(this, navigator->showBottomSheet(sheet, {.name = kDeliverSheetRoute,
                                                                       .barrier = {.accessibleName = QStringLiteral("Close")}}));
    const std::any result = co_await closed;
    // Clears the member just when it still names this sheet. If the sheet has already been
    // destroyed, the QPointer reads null and there is nothing to clear.
    if (m_sheet == sheet)
        m_sheet = nullptr;
    // Closed without a delivery: the card may be swiped again.
    if (!result.has_value())
        if (DeliverySwipe *swipe = m_queueCards->swipe(task->id()))
            swipe->rearm();
}

// Runs from the sheet's confirmation, while runDeliverSheet() is still waiting for that sheet to
// close. Failure leaves the sheet open and the tab unchanged; success closes the sheet and moves
// on to the done list.
QCoro::Task<> DeliveryDashboardScreen::deliver(TaskRow task)
{
    // The sheet can be closed and destroyed during the await below. The QPointer then turns null,
    // and the later steps leave the sheet out instead of touching freed memory.
    const QPointer<DeliveryDeliverSheet> sheet = m_sheet;
    auto moved = tk::guarded(this, TaskCacheProvider::setTaskState(m_ref, task->id(), TaskStatus::delivered));
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(QStringLiteral("Could not mark as delivered"), {.subtitle = tk::describeError(error)});
    };
    // The handler has the error, so what comes back here is just whether the change went through.
    const bool delivered = co_await tk::guardedCall(std::move(moved), onFailure);
    if (!delivered) {
        // The sheet stays for another try; the toast tells why this one failed.
        if (sheet)
            sheet->setSaving(false);
        co_return;
    }
    // The value true becomes the sheet's result, by which runDeliverSheet() tells a delivery from
    // a plain close and does not rearm the swipe.
    if (tk::Navigator *navigator = tk::Navigator::of(this); navigator && sheet)
        navigator->popIfTop(sheet, true);
    Haptics::mediumImpact();
    slideToTab(1);
}

// Does nothing until the user is known, since the sheet is built from the user's data.
void DeliveryDashboardScreen::openUserSheet()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!m_user || !navigator)
        return;
    Haptics::selectionClick();
    auto *sheet = new DeliveryUserSheet(*m_user, [this] { tk::launch(this, signOut()); }, m_theme);
    (void)navigator->showBottomSheet(sheet, {.name = QStringLiteral("deliveryUserSheet"), .barrier = {.accessibleName = QStringLiteral("Close")}});
}

// The login route replaces the stack after the sign-out has ended; if the sign-out throws, the
// coroutine leaves before navigating.
QCoro::Task<> DeliveryDashboardScreen::signOut()
{
    auto signedOut = tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    co_await signedOut;
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

// The tab pages are transparent, so this fill is the ground seen between and around the cards.
void DeliveryDashboardScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

// Brings all widgets in line with the members. It runs on each change of tasks or projects and
// works the lists out afresh, so it can be called at any time once the constructor has built the
// widgets.
void DeliveryDashboardScreen::render()
{
    const std::vector<TaskRow> queue = deliveryQueue(m_tasks);
    const std::vector<TaskRow> done = deliveredJobs(m_tasks);
    m_topBar->setQueueCount(int(queue.size()));
    const LoadPhase loads = phase();
    // Set here and not reset, so a later loading or failed phase no longer swaps the tabs for the
    // placeholders or the error page.
    if (loads.kind == LoadPhase::Kind::loaded)
        m_tabsShown = true;
    m_stats->setCounts(int(queue.size()), urgentCount(queue), int(done.size()), !m_tabsShown);
    m_tabBar->setCounts(int(queue.size()), int(done.size()));
    if (!m_tabsShown) {
        // The text goes in before the page is switched to. Any phase other than failed shows the
        // placeholders.
        if (loads.isFailed())
            m_error->setMessage(loads.message);
        m_body->setCurrentIndex(loads.isFailed() ? kDeliveryBodyError : kDeliveryBodySkeleton);
        return;
    }
    m_body->setCurrentIndex(kDeliveryBodyTabs);
    // The card states come before the rows: an id they do not know has entrance 1, so a new card
    // painted too early would show in full and then vanish to fade in.
    m_queueCards->show(deliveryIds(queue));
    m_doneCards->show(deliveryIds(done));
    m_queueRows->setRows(queue);
    m_doneRows->setRows(done);
    // List and empty state get opposite visibility from the same test, so one of the two fills the
    // page.
    m_queueList->setVisible(!queue.empty());
    m_queueEmpty->setVisible(queue.empty());
    m_doneList->setVisible(!done.empty());
    m_doneEmpty->setVisible(done.empty());
    // Unchanged rows are not repainted by the model: the due badges and the projects are.
    m_queueList->viewport()->update();
    m_doneList->viewport()->update();
}

} // namespace oz
