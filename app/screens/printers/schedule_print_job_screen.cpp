/*
 * Splits the task holder's tasks into a pending and a scheduled tab and starts print jobs from the
 * first. Each change of the tasks or printers runs render, which refills both row models and the
 * tab counts. A tap on a pending card runs startJob: it marks the card, opens the panel through
 * the opener given to the constructor, hands over the action that sets the task to printing, and
 * waits for the answer. m_selectedTaskId blocks a second start meanwhile, while m_lookTaskId and
 * m_lookLevel drive the card's fading highlight.
 */
#include "screens/printers/schedule_print_job_screen.h"

#include "components/hairline.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/plain_label.h"
#include "components/pull_to_refresh.h"
#include "core/app_routes/app_routes.h"
#include "core/args/task_args.h"
#include "core/models/task.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/pending_task_card_delegate.h"
#include "screens/printers/print_schedule_rules.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/schedule_list_view.h"
#include "screens/printers/schedule_tab_bar.h"
#include "screens/printers/scheduled_task_card_delegate.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace oz {
namespace {

// Gives the row models a task's identity. The row is dereferenced unchecked, so null tasks must
// not get into the lists.
int taskIdOf(const TaskRow &task)
{
    return task->id();
}

QString taskNameOf(const TaskRow &task)
{
    return task->name;
}

QWidget *pendingHeader(const ScreenTheme &theme)
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k12);
    column->setSpacing(space::k4);
    column->addWidget(plainLabel(QStringLiteral("pendingTitle"), QStringLiteral("Select Job to Schedule"), AppFonts::ui(18, 700), theme,
                                 colours::kInk));
    column->addWidget(plainLabel(QStringLiteral("pendingLine"), QStringLiteral("Tasks approved and ready for production"),
                                 type::bodySmall(), theme, colours::kInkMuted));
    return header;
}

} // namespace

SchedulePrintJobScreen::SchedulePrintJobScreen(tk::Ref ref, StartPrintJobOpener openPanel, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_openPanel(std::move(openPanel))
    , m_theme(theme)
    , m_tabs(new ScheduleTabBar(theme))
    , m_pages(new QStackedWidget)
    , m_pendingRows(&taskIdOf, &taskNameOf)
    , m_scheduledRows(&taskIdOf, &taskNameOf)
    , m_pendingList(new ScheduleListView({printerIcons::kInbox, QStringLiteral("No Tasks Ready"),
                                          QStringLiteral("There are no client-approved tasks\navailable for production scheduling")},
                                         theme))
    , m_scheduledList(new ScheduleListView({printerIcons::kCalendar, QStringLiteral("No Scheduled Jobs"),
                                            QStringLiteral("Print jobs will appear here once\nthey are scheduled with a printer")},
                                           theme))
    , m_pendingCards(new PendingTaskCardDelegate(theme, [this](int taskId) { return selectionOf(taskId); }, this))
    , m_scheduledCards(new ScheduledTaskCardDelegate(theme, this))
    , m_selectionLook(this)
{
    setObjectName(QStringLiteral("schedulePrintJobScreen"));
    m_pendingList->setObjectName(QStringLiteral("pendingJobs"));
    m_pages->setObjectName(QStringLiteral("scheduleTabPages"));
    m_scheduledList->setObjectName(QStringLiteral("scheduledJobs"));
    m_pendingList->setModel(&m_pendingRows);
    m_pendingList->setItemDelegate(m_pendingCards);
    m_scheduledList->setModel(&m_scheduledRows);
    m_scheduledList->setItemDelegate(m_scheduledCards);
    // The pull is attached to the pending list, but reload fetches the tasks that feed both tabs.
    m_pull = new PullToRefresh(m_pendingList, [this] { tk::launch(this, reload()); }, m_theme(colours::kPrimary), m_theme);

    auto *pending = new QWidget;
    auto *pendingColumn = new QVBoxLayout(pending);
    pendingColumn->setContentsMargins(0, 0, 0, 0);
    pendingColumn->setSpacing(0);
    pendingColumn->addWidget(pendingHeader(m_theme));
    pendingColumn->addWidget(hairline(colours::kBorder, m_theme));
    pendingColumn->addSpacing(space::k12);
    pendingColumn->addWidget(m_pendingList, 1);
    auto *scheduled = new QWidget;
    auto *scheduledColumn = new QVBoxLayout(scheduled);
    scheduledColumn->setContentsMargins(0, space::k16, 0, 0);
    scheduledColumn->addWidget(m_scheduledList, 1);
    // Pages are added in the order of the tab numbers, because chooseTab uses the tab as the page
    // index.
    m_pages->addWidget(pending);
    m_pages->addWidget(scheduled);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tabs);
    column->addWidget(m_pages, 1);
    auto *frame = new MobilePushedPage({.title = QStringLiteral("Print Job Scheduling"), .body = body}, m_theme);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(frame);

    connect(m_tabs, &ScheduleTabBar::tabChosen, this, [this](int tab) { chooseTab(tab); });
    connect(m_pendingList, &QListView::clicked, this, &SchedulePrintJobScreen::onPendingTapped);
    connect(m_scheduledList, &QListView::clicked, this, &SchedulePrintJobScreen::onScheduledTapped);
    m_selectionLook.setDuration(200);
    connect(&m_selectionLook, &QVariantAnimation::valueChanged, this, [this](const QVariant &level) {
        // The level is stored before the repaint, since the delegate asks for it through
        // selectionOf.
        m_lookLevel = level.toReal();
        m_pendingList->viewport()->update();
    });

    // Wheel events over a list arrive at its viewport, so the filter has to sit there to see them
    // before the list scrolls.
    m_pendingList->viewport()->installEventFilter(this);
    m_scheduledList->viewport()->installEventFilter(this);
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &) { render(); });
    // Printers matter here as well, because the scheduled cards' delegate is given them in render.
    m_ref.watch(printerNotifierProvider, this, [this](const PrinterState &) { render(); });
}

void SchedulePrintJobScreen::render()
{
    const std::vector<TaskRow> &tasks = m_ref.read(taskNotifierProvider).tasks;
    std::vector<TaskRow> pending = printTasks(tasks);
    std::vector<TaskRow> scheduled = scheduledTasks(tasks);
    // The counts have to be taken before the vectors are moved into the models.
    m_tabs->setCounts(int(pending.size()), int(scheduled.size()));
    m_pendingRows.setRows(std::move(pending));
    // Set before the rows, so that whatever the new rows make the delegate draw already uses the
    // current printers.
    m_scheduledCards->setPrinters(m_ref.read(printerNotifierProvider).printers);
    m_scheduledRows.setRows(std::move(scheduled));
    // A printer's new name changes no row: the cards are painted again instead.
    m_scheduledList->viewport()->update();
    m_pendingList->viewport()->update();
}

// Turns sideways wheel movement into a change of tab and leaves vertical movement to the list.
bool SchedulePrintJobScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
    // Equal amounts count as vertical. Such an event also clears the sum, so sideways bits between
    // vertical scrolls do not add up to a change of tab.
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        m_swipe = 0;
        return QWidget::eventFilter(watched, event);
    }
    // Trackpads send many small steps, so they are summed: -50, -40 and -40 make -130, which
    // passes the threshold, opens the scheduled tab and starts again from 0.
    m_swipe += delta.x();
    // One notch of a wheel, or a trackpad's swipe of about as much.
    constexpr int kSwipe = 120;
    if (std::abs(m_swipe) >= kSwipe) {
        chooseTab(m_swipe < 0 ? kScheduledTab : kPendingTab);
        m_swipe = 0;
    }
    // Sideways movement is consumed even below the threshold, so the list does not act on it.
    return true;
}

// Taps on the bar, swipes and a started job all come through here, which keeps the bar and the
// visible page on the same tab.
void SchedulePrintJobScreen::chooseTab(int tab, bool animated)
{
    m_tabs->setCurrent(tab, animated);
    m_pages->setCurrentIndex(tab);
}

void SchedulePrintJobScreen::onPendingTapped(const QModelIndex &index)
{
    const TaskRow *task = m_pendingRows.rowAt(index.row());
    // While a job is being started further taps are ignored, so no second panel opens.
    if (!task || m_selectedTaskId)
        return;
    // startJob takes its own copy of the row: the pointer leads into the model, whose rows render
    // may replace while the panel is open.
    tk::launch(this, startJob(*task));
}

void SchedulePrintJobScreen::onScheduledTapped(const QModelIndex &index)
{
    if (const TaskRow *task = m_scheduledRows.rowAt(index.row()))
        (void)AppRoutes::navigateTo(this, routes::kTask, TaskArgs{(*task)->id()});
}

void SchedulePrintJobScreen::setSelectedTask(std::optional<int> taskId)
{
    // The look's task is kept when the selection is cleared, so the fade-out still knows which
    // card it belongs to.
    if (taskId)
        m_lookTaskId = taskId;
    m_selectedTaskId = taskId;
    m_selectionLook.stop();
    // Starts from the level reached so far, so an interrupted fade does not jump: cleared at 0.6,
    // it runs from 0.6 down to 0.
    m_selectionLook.setStartValue(m_lookLevel);
    m_selectionLook.setEndValue(taskId ? 1.0 : 0.0);
    m_selectionLook.start();
}

qreal SchedulePrintJobScreen::selectionOf(int taskId) const
{
    // Cards other than the one last selected get 0, whatever the animation is doing.
    return m_lookTaskId == taskId ? m_lookLevel : 0;
}

QCoro::Task<> SchedulePrintJobScreen::startJob(TaskRow task)
{
    setSelectedTask(task->id());
    // The action gets copies of the ref and the id and does not capture the screen, so it does not
    // depend on the screen's lifetime. The id has to be read before `task` is moved into the
    // opener.
    const tk::Ref ref = m_ref;
    const int taskId = task->id();
    StartPrintAction start = [ref, taskId](QString printerId) {
        return TaskCacheProvider::setTaskState(ref, taskId, TaskStatus::printing, std::move(printerId));
    };
    tk::Future<bool> panel = m_openPanel(this, std::move(start), std::move(task));
    const bool started = co_await tk::guarded(this, std::move(panel));
    // Cleared whatever the answer was, so the pending list takes taps again; only a started job
    // switches to the scheduled tab.
    setSelectedTask(std::nullopt);
    if (started)
        chooseTab(kScheduledTab);
}

// Returns nothing to the lists: new tasks reach them through the watch on the task holder. A
// standard exception is logged and ends here instead of passing on to the launcher.
QCoro::Task<> SchedulePrintJobScreen::reload()
{
    try {
        co_await tk::guarded(this, m_ref.notifier(taskNotifierProvider).loadAll());
    } catch (const std::exception &error) {
        // The lists keep what they showed; the refresh has ended.
        qWarning().noquote() << "Print schedule: reloading the tasks failed:" << error.what();
    }
}

} // namespace oz
