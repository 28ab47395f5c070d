/*
 * Builds the page once and afterwards only refills it. Each watch copies a holder's list or load
 * phase into members and calls render(), which works out the figures and pushes them into cards,
 * chips, lists and empty states. Chip taps, the state's timer, a closed menu and the return from
 * an opened page end in the same render(), so there is one path to the screen. reload() runs the
 * loads as a coroutine that draws nothing itself: its results come back through the watches. The
 * widgets must exist before the first render(), which uses them without null checks.
 */
#include "screens/production_dashboard/production_dashboard_screen.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard_fab/dashboard_fab_mount.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/app_routes/app_routes.h"
#include "core/args/printers_management_args.h"
#include "core/args/route_names.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"
#include "core/wire/date_time_format.h"
#include "notifiers/await_keeping_failure.h"
#include "providers/material_provider.h"
#include "providers/printer_provider.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_provider.h"
#include "components/dashboard/dash_card_list.h"
#include "components/slim_scroll_area.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "screens/production_dashboard/production_dashboard_header.h"
#include "screens/production_dashboard/production_dashboard_state.h"
#include "screens/production_dashboard/production_fleet_chips.h"
#include "screens/production_dashboard/production_load_banner.h"
#include "screens/production_dashboard/production_metric_card.h"
#include "screens/production_dashboard/production_printer_card_delegate.h"
#include "screens/production_dashboard/production_schedule_card_delegate.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

namespace {

// The section's title at the left and, when given, `trailing` at the right.
QWidget *productionSectionHead(const QString &title, QWidget *trailing, const ScreenTheme &theme)
{
    auto *head = new QWidget;
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the title all spare width, which pushes the trailing widget to the
    // right edge.
    row->addWidget(plainLineLabel(QStringLiteral("productionSectionTitle"), title, AppFonts::ui(17, 700), theme, colours::kInk), 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    return head;
}

// Stacks the head and the parts in the given order, and takes them in as children of the section.
QWidget *productionSection(QWidget *head, const std::vector<QWidget *> &parts)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    // There is no bottom margin because the next section's top margin already makes the gap.
    column->setContentsMargins(space::k20, space::k20, space::k20, 0);
    column->setSpacing(space::k12);
    column->addWidget(head);
    for (QWidget *part : parts)
        column->addWidget(part);
    return section;
}

} // namespace

// Members are initialised in the order the class declares them, which matters here: the schedule
// delegate reads m_theme, and the action button's mount takes the helper out of m_state, so both
// must come after what they use. Printer rows are known by their id and schedule rows by the
// task's number.
ProductionDashboardScreen::ProductionDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_state(new ProductionDashboardState(this))
    , m_printerRows(new RowListModel<Printer, QString>([](const Printer &printer) { return printer.id; },
                                                       [](const Printer &printer) { return printer.name; }))
    , m_scheduleRows(new RowListModel<TaskRow, int>([](const TaskRow &task) { return task->id(); },
                                                    [](const TaskRow &task) { return task->name; }))
    , m_scheduleCards(new ProductionScheduleCardDelegate(m_theme))
    , m_scroll(new QScrollArea)
    , m_fabMount(std::make_unique<DashboardFabMount>(this, &m_state->fabHelper(), m_theme))
{
    setObjectName(QStringLiteral("productionDashboardScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area, so the page scrolls only up and down.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seeThroughScrollArea(m_scroll);
    // Has to come before the watches and the first render(), since it fills the widget pointers
    // that are null until then.
    m_scroll->setWidget(buildContent());
    outer->addWidget(m_scroll);

    // List and phase are both stored before render(), which reads the members and not the state
    // handed in.
    m_ref.watch(printerNotifierProvider, this, [this](const PrinterState &state) {
        m_printers = state.printers;
        m_printersPhase = state.listPhase;
        render();
    });
    // This one holder carries two of the opening loads, the whole task list and today's schedule,
    // so two phases are kept apart.
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        m_tasks = state.tasks;
        m_tasksPhase = state.allPhase;
        m_todayPhase = state.todayPhase;
        render();
    });
    m_ref.watch(materialNotifierProvider, this, [this](const MaterialState &state) {
        m_materials = state.materials;
        m_materialsPhase = state.listPhase;
        render();
    });
    // Only the phase is taken: the page draws no project, but a failed project load must still
    // reach the banner.
    m_ref.select(projectNotifierProvider, &ProjectState::phase, this, [this](const LoadPhase &phase) {
        m_projectsPhase = phase;
        render();
    });
    // The user concerns the action button alone, so no render() follows.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) { m_fabMount->setUser(state.user); });
    // The timed render keeps texts that depend on the clock moving, such as how long ago a job
    // started, even when no holder changes.
    m_state->startRefresh([this] { render(); });
    render();
    // Queued once the page stands; the page shows what the holders hold meanwhile.
    QTimer::singleShot(0, this, &ProductionDashboardScreen::reload);
}

// Defined here because the header only forward-declares DashboardFabMount, and a unique_ptr needs
// the complete type to delete it.
ProductionDashboardScreen::~ProductionDashboardScreen() = default;

QWidget *ProductionDashboardScreen::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("productionDashboardContent"));
    keepStyleSheet(content, [this] { return QStringLiteral("#productionDashboardContent { background: %1; }").arg(m_theme(colours::kSurface).name()); });
    auto *column = new QVBoxLayout(content);
    // Room below the schedule for the action button.
    column->setContentsMargins(0, 0, 0, 110);
    column->setSpacing(0);
    m_header = new ProductionDashboardHeader(m_theme);
    column->addWidget(m_header);
    // The banner starts hidden; render() shows it once the joined phase has failed.
    m_banner = new ProductionLoadBanner([this] { reload(); }, m_theme);
    m_banner->hide();
    // The content column has no side margins, so the banner gets its own from this wrapper.
    auto *bannerRoom = new QWidget;
    auto *bannerColumn = new QVBoxLayout(bannerRoom);
    bannerColumn->setContentsMargins(space::k20, space::k12, space::k20, 0);
    bannerColumn->addWidget(m_banner);
    column->addWidget(bannerRoom);
    column->addWidget(buildOverview());
    column->addWidget(buildFleet());
    column->addWidget(buildSchedule());
    // Takes up the spare height in a tall window, so the sections stay together at the top.
    column->addStretch();
    // Presses on the empty page land on this widget and not on the screen, so the screen listens
    // in through eventFilter().
    content->installEventFilter(this);
    return content;
}

QWidget *ProductionDashboardScreen::buildOverview()
{
    // This card opens the printers page with "available" whatever chip is chosen; only "View All"
    // follows the chip.
    m_availableCard = new ProductionMetricCard(ProductionMetricCard::Shape::tile, [this] { onPrintersPressed(QStringLiteral("available")); }, m_theme);
    m_availableCard->setObjectName(QStringLiteral("productionAvailableCard"));
    m_jobsCard = new ProductionMetricCard(ProductionMetricCard::Shape::tile, [this] { onSchedulePressed(); }, m_theme);
    m_jobsCard->setObjectName(QStringLiteral("productionPrintJobsCard"));
    m_inventoryCard = new ProductionMetricCard(ProductionMetricCard::Shape::wide, [this] { onInventoryPressed(); }, m_theme);
    m_inventoryCard->setObjectName(QStringLiteral("productionInventoryCard"));
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    row->addWidget(m_availableCard);
    row->addWidget(m_jobsCard);
    return productionSection(productionSectionHead(QStringLiteral("Production Overview"), nullptr, m_theme), {pair, m_inventoryCard});
}

QWidget *ProductionDashboardScreen::buildFleet()
{
    m_viewAll = new RoleButton(QStringLiteral("productionViewAll"), QStringLiteral("View All"), ButtonRole::text, m_theme);
    // The filter is read at the click and not when the button is made, so the latest chip counts:
    // "Busy" opens the page with "busy", "All" with no filter.
    connect(m_viewAll, &RoleButton::clicked, this, [this] { onPrintersPressed(viewAllFilter(m_state->selectedFilter())); });
    m_chips = new ProductionFleetChips(m_theme);
    connect(m_chips, &ProductionFleetChips::chipTapped, this, &ProductionDashboardScreen::onChipTapped);
    auto *chipScroll = new QScrollArea;
    chipScroll->setObjectName(QStringLiteral("productionChipScroll"));
    chipScroll->setFrameShape(QFrame::NoFrame);
    // The chips keep their own width instead of being squeezed into the viewport, and a row wider
    // than the page can be scrolled although no bar shows.
    chipScroll->setWidgetResizable(false);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->viewport()->setAutoFillBackground(false);
    chipScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Takes the height the chips already have, so they must be created before this line.
    chipScroll->setFixedHeight(m_chips->height());
    // Qt switches on the widget's automatic background fill in this call, so switching it off has
    // to come afterwards.
    chipScroll->setWidget(m_chips);
    // The scroll area fills what it holds with the window colour: the chips stand on the page.
    m_chips->setAutoFillBackground(false);

    m_printerList = new DashCardList(m_printerRows, new ProductionPrinterCardDelegate(m_theme));
    m_printerList->setObjectName(QStringLiteral("productionPrinterList"));
    // A row the model does not have gives null, and the click then does nothing.
    connect(m_printerList, &DashCardList::cardClicked, this, [this](int row) {
        if (const Printer *printer = m_printerRows->rowAt(row))
            printerPressed(*printer);
    });
    m_printersEmpty = dashEmptyState(QStringLiteral("No Printers Available"), QStringLiteral("Add printers to start managing production"),
                                         dashIcons::kPrinterOff, std::nullopt, m_theme);
    m_printersEmpty->setObjectName(QStringLiteral("productionPrintersEmpty"));
    return productionSection(productionSectionHead(QStringLiteral("Printer Fleet"), m_viewAll, m_theme),
                             {chipScroll, m_printerList, m_printersEmpty});
}

QWidget *ProductionDashboardScreen::buildSchedule()
{
    // Stays without text until render() writes the date.
    m_dateBadge = plainLabel(QStringLiteral("productionScheduleDate"), {}, type::label(), m_theme, colours::kPrimary);
    keepStyleSheet(m_dateBadge, [this] {
        return QStringLiteral("QLabel { color: %1; background: %2; border-radius: 12px; padding: 4px 12px; }")
            .arg(m_theme(colours::kPrimary).name(), m_theme(colours::kPrimarySoft).name());
    });
    // This delegate is kept in a member, unlike the fleet's, because render() hands it the current
    // printers each time.
    m_scheduleList = new DashCardList(m_scheduleRows, m_scheduleCards);
    m_scheduleList->setObjectName(QStringLiteral("productionScheduleList"));
    m_scheduleEmpty = dashEmptyState(QStringLiteral("No print jobs scheduled for today"),
                                         QStringLiteral("Schedule new jobs to fill your production day"), dashIcons::kCalendarNote,
                                         std::nullopt, m_theme);
    m_scheduleEmpty->setObjectName(QStringLiteral("productionScheduleEmpty"));
    return productionSection(productionSectionHead(QStringLiteral("Today's Schedule"), m_dateBadge, m_theme), {m_scheduleList, m_scheduleEmpty});
}

// Does nothing while the joined phase says loading, so pressing "Try again" during a load starts
// no second sequence.
void ProductionDashboardScreen::reload()
{
    if (!isLoading())
        tk::launch(this, runLoads());
}

// Joins the phases last handed over by the watches and does not ask the holders. Keep the order
// the same as in runLoads().
LoadPhase ProductionDashboardScreen::phase() const
{
    return together({m_projectsPhase, m_printersPhase, m_materialsPhase, m_tasksPhase, m_todayPhase});
}

// Each load is awaited before the next one is begun. If the printers fail, for example, materials,
// tasks and today's schedule are not requested in this run.
QCoro::Task<> ProductionDashboardScreen::runLoads()
{
    // After a failure the later loads are not made; the failed holder's phase shows in the
    // banner, and the page keeps what the holders hold.
    auto projects = awaitKeepingFailure(this, m_ref.notifier(projectNotifierProvider).load());
    if (!co_await projects)
        co_return;
    auto printers = awaitKeepingFailure(this, m_ref.notifier(printerNotifierProvider).fetchPrinters());
    if (!co_await printers)
        co_return;
    auto materials = awaitKeepingFailure(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
    if (!co_await materials)
        co_return;
    auto tasks = awaitKeepingFailure(this, m_ref.notifier(taskNotifierProvider).loadAll());
    if (!co_await tasks)
        co_return;
    // Nothing follows this load, so its result is dropped; a failure still arrives through
    // m_todayPhase.
    auto today = awaitKeepingFailure(this, m_ref.notifier(taskNotifierProvider).fetchProductionScheduleToday());
    (void)co_await today;
}

// Refills the widgets from the members and the task holder. It can be called at any time after the
// constructor has built the content, and repeated calls with the same data show the same page
// apart from the clock texts.
void ProductionDashboardScreen::render()
{
    ++m_renders;
    const LoadPhase loads = phase();
    if (loads.isFailed())
        m_banner->setMessage(loads.message);
    // Set in both directions, so the banner goes away again as soon as a new attempt leaves the
    // failed phase.
    m_banner->setVisible(loads.isFailed());
    const ProductionDashboardFigures figures = productionDashboardFigures(m_printers, m_tasks, m_materials);
    // With three free and two busy printers the card reads 3, with "2 busy" below.
    m_availableCard->setMetric({.icon = dashIcons::kPrinter, .accent = colours::kPrimary, .light = colours::kPrimarySoft,
                                .label = QStringLiteral("Available Printers"),
                                .subtitle = QString::number(figures.busyPrintersCount) + QStringLiteral(" busy"),
                                .value = QString::number(figures.availablePrinters.size())});
    m_jobsCard->setMetric({.icon = dashIcons::kAssignment, .accent = colours::kSuccess, .light = colours::kSuccessSoft,
                           .label = QStringLiteral("Print Jobs"),
                           .subtitle = QString::number(figures.printJobsInQueue) + QStringLiteral(" in queue"),
                           .value = QString::number(figures.totalPrintJobs)});
    // The count also picks the colours: 0 gives green, 4 gives amber.
    const ProductionLook inventory = inventoryLook(figures.attentionNeededInventoryItems);
    m_inventoryCard->setMetric({.icon = dashIcons::kInventory, .accent = inventory.accent, .light = inventory.light,
                                .label = QStringLiteral("Inventory Status"), .subtitle = QStringLiteral("Items need attention"),
                                .value = QString::number(figures.attentionNeededInventoryItems)});
    m_chips->setChips(productionFleetChips(figures), m_state->selectedFilter());

    // The list gets all printers whatever chip is chosen. The chip only changes the marked label
    // and what "View All" opens.
    m_printerRows->setRows(m_printers);
    m_printerList->setVisible(!m_printers.empty());
    m_printersEmpty->setVisible(m_printers.empty());

    // Today's tasks are asked from the holder here, while the print job counts above come from
    // m_tasks.
    std::vector<TaskRow> schedule = m_ref.notifier(taskNotifierProvider).todaysProductionTasks();
    // The delegate gets the printers before the rows change, so cards drawn for new rows find the
    // matching names.
    m_scheduleCards->setPrinters(m_printers);
    // Passed without a move, because the two lines below still ask whether the schedule is empty.
    m_scheduleRows->setRows(schedule);
    m_scheduleList->setVisible(!schedule.empty());
    m_scheduleEmpty->setVisible(schedule.empty());
    // Unchanged rows are not repainted by the model: the printer names and the relative times are.
    m_scheduleList->viewport()->update();
    // Worked out at each render, so a page left open past midnight takes the new date at the next
    // one.
    m_dateBadge->setText(monthDayYear(DateTime::now()));
}

// The state is the one place that holds the choice; render() reads it back and marks the chip.
void ProductionDashboardScreen::onChipTapped(const QString &label)
{
    m_state->selectFilter(label);
    render();
}

void ProductionDashboardScreen::onPrintersPressed(const std::optional<QString> &filter)
{
    tk::launch(this, openAndRebuild(routes::kPrinters, PrintersManagementArgs{filter}));
}

// The printer is copied into the std::any at this call, so it stays valid while the page is open
// even if the rows it came from are replaced.
void ProductionDashboardScreen::printerPressed(const Printer &printer)
{
    tk::launch(this, openAndRebuild(routes::kPrintersDetails, printer));
}

void ProductionDashboardScreen::onInventoryPressed()
{
    tk::launch(this, openAndRebuild(routes::kMaterials, {}));
}

void ProductionDashboardScreen::onSchedulePressed()
{
    tk::launch(this, openAndRebuild(routes::kPrintScheduleStages, {}));
}

// Route and arguments are taken by value because the coroutine outlives the call: it is suspended
// while the opened page stands, and references could dangle by then.
QCoro::Task<> ProductionDashboardScreen::openAndRebuild(QString route, std::any arguments)
{
    // Without a navigator around this widget nothing is opened and nothing is redrawn.
    if (!tk::Navigator::of(this))
        co_return;
    // Whatever the closed page gives back is not used; render() picks up changes from the members
    // and the holder.
    auto closed = tk::guarded(this, AppRoutes::navigateTo(this, route, arguments));
    (void)co_await closed;
    render();
}

bool ProductionDashboardScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Presses that no control took come up to the content: the page's background.
    if (event->type() == QEvent::MouseButtonPress) {
        backgroundTapped();
        // Ends the press here. Passed on, it could travel up to mousePressEvent() and run the same
        // steps twice.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Takes presses that reach the screen itself without going through the content, and accepts them
// so that they do not go on to the parent.
void ProductionDashboardScreen::mousePressEvent(QMouseEvent *event)
{
    backgroundTapped();
    event->accept();
}

// Focus is cleared only when it lies inside this page; a field elsewhere in the application keeps
// it.
void ProductionDashboardScreen::backgroundTapped()
{
    // The focus leaves the search field, and an open action menu closes.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // The page is rebuilt only if a menu was really open, so an ordinary press on the background
    // costs no render().
    if (m_state->fabHelper().isOpen()) {
        m_state->fabHelper().closeFromBackground();
        render();
    }
}

} // namespace oz
