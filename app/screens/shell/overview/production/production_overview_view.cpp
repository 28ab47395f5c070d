/*
 * Lays out the production dashboard anew from each answer. The page's render passes the production
 * section to the second render, which makes the figures, the board, the lists and the cards from
 * it, sets them in one column and hands that to showBody in place of the last body. No block is
 * updated in place, so nothing in the old body carries over to the next answer, and code outside
 * should not hold on to a block between answers.
 */
#include "screens/shell/overview/production/production_overview_view.h"

#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_status_group_list.h"
#include "components/dashboard/dash_task_list_card.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/production/production_printer_board.h"

namespace oz {

ProductionOverviewView::ProductionOverviewView(ScreenTheme theme, QWidget *parent) : OverviewColumnView(std::move(theme), parent)
{
    setObjectName(QStringLiteral("productionOverviewView"));
    // Gives the view a body of zeros and empty states before any answer. This overload is not
    // virtual, so the call does not depend on a derived class.
    render(ProductionOverview{});
}

QString ProductionOverviewView::runsText(const TaskSummary &task)
{
    // Tests whether a number is there, not its value: 0 gives "0 runs", and a task without one
    // gives an empty text.
    return task.runs ? QString::number(*task.runs) + QStringLiteral(" runs") : QString();
}

void ProductionOverviewView::render(const OverviewResponse &response)
{
    // An answer without a production section leaves the last body as it is.
    if (response.production)
        render(*response.production);
}

void ProductionOverviewView::render(const ProductionOverview &overview)
{
    const ScreenTheme &look = theme();
    const QColor orange = DashTheme::productionAccent(look);
    // Figures come from different parts of the answer: the first from the printers, the next two
    // from the queue, the last from the length of the completed list. The last one alone is in the
    // success colour instead of the floor's orange.
    QWidget *figures = overviewKpiRow(
        {{.label = QStringLiteral("Printers available"), .value = QString::number(overview.printers.availablePrinterCount()),
          .icon = dashIcons::kCheckCircle, .colour = orange},
         {.label = QStringLiteral("Currently printing"), .value = QString::number(overview.productionQueue.printingCount()),
          .icon = dashIcons::kPrinter, .colour = orange},
         {.label = QStringLiteral("Waiting to start"), .value = QString::number(overview.productionQueue.waitingForPrintCount()),
          .icon = dashIcons::kHourglass, .colour = orange},
         {.label = QStringLiteral("Completed today"), .value = QString::number(overview.completedToday.size()), .icon = dashIcons::kDoneAll,
          .colour = look(colours::kSuccess)}},
        look);

    const std::vector<PrinterSummary> &fleet = overview.printers.fleet;
    // An empty fleet gets a card with a message instead of a board without printers; the section's
    // count below still says 0.
    QWidget *board = fleet.empty() ? overviewEmptyCard(QStringLiteral("No printers yet"), QStringLiteral("Printers you add will appear here"),
                                                       dashIcons::kPrinterOff, look)
                                   : new ProductionPrinterBoard(fleet, look);
    // Gets the whole schedule along with a limit of 8 rows, unlike the cards below, whose tasks
    // are cut before they are handed over.
    auto *schedule = new DashTaskListCard({.title = QStringLiteral("Scheduled for today"), .tasks = overview.printers.todaysSchedule,
                                           .emptyTitle = QStringLiteral("Nothing scheduled"),
                                           .emptyMessage = QStringLiteral("No jobs scheduled for today yet"), .emptyIcon = dashIcons::kCalendarNote,
                                           .showPrinter = true, .rowLimit = 8, .accent = orange},
                                          look);
    auto *queue = new DashStatusGroupList(overview.productionQueue.statusGroups, QStringLiteral("Queue is clear"),
                                          QStringLiteral("Nothing queued for production right now"), look);

    // The limit holds for each caption by itself: 7 deliveries and 2 installations give 5 rows and
    // 2. The empty card is built every time, since it is an argument, but stands in only when both
    // lists are empty.
    QWidget *logistics = overviewTaskGroups(
        {{.caption = QStringLiteral("DELIVERY"), .colour = colours::kPrimary, .tasks = overviewFirstTasks(overview.logistics.delivery, kLogisticsRows)},
         {.gapBefore = 8, .caption = QStringLiteral("INSTALLATION"), .colour = kInstallationTeal,
          .tasks = overviewFirstTasks(overview.logistics.installation, kLogisticsRows)}},
        overviewEmptyCard(QStringLiteral("Nothing in transit"), QStringLiteral("No jobs in delivery or installation right now"), dashIcons::kTruck,
                          look),
        look);
    const ProductionAttention &attention = overview.attention;
    // The three lists are taken as they come, at most 4 tasks from each and without comparing
    // them, so a job may be in more than one. Only the last group passes runsText, so run numbers
    // stand at the end of its rows alone.
    QWidget *attentionCard = overviewTaskGroups(
        {{.caption = QStringLiteral("RUNNING OVER ESTIMATE"), .colour = colours::kDanger, .icon = dashIcons::kWarning,
          .tasks = overviewFirstTasks(attention.overrunningTasks, kAttentionRows), .showPrinter = true},
         {.gapBefore = 8, .caption = QStringLiteral("BLOCKED OR PAUSED"), .colour = colours::kInkMuted,
          .tasks = overviewFirstTasks(attention.blockedOrPausedTasks, kAttentionRows), .showPrinter = true},
         {.gapBefore = 8, .caption = QStringLiteral("MULTI-RUN JOBS IN PROGRESS"), .colour = colours::kPrimary,
          .tasks = overviewFirstTasks(overview.runsInProgress, kAttentionRows), .showPrinter = true, .trailing = runsText}},
        overviewEmptyCard(QStringLiteral("On schedule"), QStringLiteral("All jobs running as expected"), dashIcons::kCheckCircle, look), look);

    // Named after the choice between list and empty card, so the name is on whichever of the two
    // was returned.
    logistics->setObjectName(QStringLiteral("productionLogistics"));
    attentionCard->setObjectName(QStringLiteral("productionAttention"));
    // The order here is the order on screen. Only the printer board has a count and a colour in
    // its title; the last two sections share one row as halves.
    showBody(overviewColumn(
        {figures, overviewSection(QStringLiteral("Printer Board"), qint64(fleet.size()), orange, board, look),
         overviewSection(QStringLiteral("Today's Schedule"), std::nullopt, std::nullopt, schedule, look),
         overviewSection(QStringLiteral("Production Queue"), std::nullopt, std::nullopt, queue, look),
         overviewHalves(overviewSection(QStringLiteral("Logistics"), std::nullopt, std::nullopt, logistics, look),
                        overviewSection(QStringLiteral("Attention Needed"), std::nullopt, std::nullopt, attentionCard, look))}));
}

} // namespace oz
