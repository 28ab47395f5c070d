// The accounts, design, production and minimal dashboards from answers with their largest lists
// (fifty entries in every list, twenty printers, fifty projects) to their first frame: built,
// laid out at the width a 1280-point window gives them and painted as far as a 720-point window
// shows them, offscreen (aim: under 30 ms each).
#include "screens/shell/overview/accounts/accounts_overview_view.h"
#include "screens/shell/overview/design/design_overview_view.h"
#include "screens/shell/overview/minimal/minimal_overview_view.h"
#include "screens/shell/overview/production/production_overview_view.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// 1280 less 28 on either side leaves 1224, the width both of the laid-out view and of the picture.
constexpr int kViewWidth = 1280 - 2 * 28;
constexpr int kWindowHeight = 720;
constexpr int kTasks = 50;
constexpr int kEntries = 50;

// The status goes into each task as given, and the ids start at 0 in every list, so the lists of
// one overview repeat the same ids. The unread count runs 0, 1, 2 and the runs 0 to 3, so rows
// with and without either are mixed in each list.
std::vector<oz::TaskSummary> benchTasks(const char *status)
{
    std::vector<oz::TaskSummary> tasks;
    for (int i = 0; i < kTasks; ++i) {
        oz::TaskSummary task{.id = i, .name = QStringLiteral("Harbour cafe window vinyl %1").arg(i), .projectName = QStringLiteral("Spring campaign"),
                             .status = status, .printerName = QStringLiteral("Big Bertha"), .unreadCount = i % 3};
        task.runs = i % 4;
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// Always one group of fifty tasks. Callers that need two groups in one list take front() of two
// such calls.
std::vector<oz::TaskStatusGroup> benchGroups(const char *status) { return {{.status = status, .tasks = benchTasks(status)}}; }

oz::ProductionOverview benchProduction()
{
    oz::ProductionOverview overview;
    // Printers 0, 3, 6 up to 18 are in maintenance, seven of the twenty, and the other thirteen
    // active. Utilization climbs by 5 from 0 to 95.
    for (int i = 0; i < 20; ++i)
        overview.printers.fleet.push_back({.id = QString::number(i), .name = QStringLiteral("Roland TrueVIS VG3-640"),
                                           .nickname = QStringLiteral("Printer %1").arg(i), .status = i % 3 ? "active" : "maintenance",
                                           .utilizationPct = 5 * i});
    overview.printers.todaysSchedule = benchTasks("waitingPrinting");
    // Two stages of fifty tasks each, so the queue alone holds a hundred rows.
    overview.productionQueue.statusGroups = {benchGroups("waitingPrinting").front(), benchGroups("printing").front()};
    overview.logistics.delivery = benchGroups("delivery");
    overview.logistics.installation = benchGroups("installing");
    overview.attention.overrunningTasks = benchTasks("printing");
    overview.attention.blockedOrPausedTasks = benchTasks("blocked");
    overview.runsInProgress = benchTasks("printing");
    overview.completedToday = benchTasks("completed");
    return overview;
}

oz::AccountsOverview benchAccounts()
{
    oz::AccountsOverview overview;
    const char *statuses[] = {"paid", "sent", "partially_paid", "overdue", "draft", "cancelled"};
    // Each round adds one entry to every list. The six statuses come round again, so the fifty
    // status counts name each of them eight or nine times, and entry 0 has a zero count and zero
    // amounts.
    for (int i = 0; i < kEntries; ++i) {
        const QString id = QString::number(i);
        overview.invoices.statusCounts.push_back({.status = statuses[i % 6], .count = 3 * i, .totalAmount = 120.5 * i});
        overview.invoices.overdue.push_back({.id = id, .invoiceNumber = "INV-" + id, .clientName = QStringLiteral("Harbour cafe"), .amountDue = 80.25 * i,
                                             .daysOverdue = i});
        overview.invoices.recentlyIssued.push_back({.id = id, .invoiceNumber = "INV-" + id, .clientName = QStringLiteral("Dune surf school"),
                                                    .totalAmount = 99.5 * i});
        overview.payments.byMethod.push_back({.method = QStringLiteral("bank_transfer"), .total = 1000.0 + i});
        overview.quotations.pendingResponse.push_back({.id = id, .number = "Q-" + id, .clientName = QStringLiteral("Harbour cafe"), .daysSinceSent = i});
        overview.quotations.recentlyAccepted.push_back({.id = id, .number = "Q-" + id, .clientName = QStringLiteral("Harbour cafe"), .total = 420.0 * i});
    }
    overview.payments.thisMonthTotal = 51230.75;
    return overview;
}

oz::DesignOverview benchDesign()
{
    oz::DesignOverview overview;
    // The queue holds both stages in full, a hundred tasks, beside the fifty revisions of the next
    // line.
    overview.myQueue.statusGroups = {benchGroups("designing").front(), benchGroups("waitingApproval").front()};
    overview.myQueue.revisionTasks = benchTasks("revision");
    overview.handoff.readyForPrintCount = 12;
    overview.handoff.missingSpecTasks = benchTasks("clientApproved");
    overview.handoff.multiSpecTasks = benchTasks("clientApproved");
    overview.attention.stalledApprovalTasks = benchTasks("waitingApproval");
    overview.attention.blockedOrPausedTasks = benchTasks("blocked");
    overview.messages.unreadThreadTasks = benchTasks("designing");
    overview.upcomingDeadlines = benchTasks("designing");
    return overview;
}

oz::MinimalOverview benchMinimal()
{
    oz::MinimalOverview overview;
    overview.myTasks = benchTasks("designing");
    overview.unreadThreadTasks = benchTasks("designing");
    // Progress climbs by 2 from 0 to 98, so the bars of the projects are all of different lengths.
    for (int i = 0; i < 50; ++i)
        overview.myProjects.push_back({.id = QString::number(i), .name = QStringLiteral("Spring campaign %1").arg(i), .status = QStringLiteral("in_progress"),
                                       .progressPct = 2 * i});
    return overview;
}

// Times one dashboard from construction to pixels. The overview arrives ready made, so building
// the lists is not counted; View needs a default constructor, a render(overview) and to be a
// QWidget. The view is never shown: it is painted straight into a picture.
template <typename View, typename Overview>
void firstFrame(benchmark::State &state, const Overview &overview)
{
    // Made once and reused, so allocating it is not timed. Premultiplied ARGB is a format QPainter
    // draws into without converting each pixel.
    QImage picture(kViewWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    int height = 0;
    for (auto _ : state) {
        // A new view each round, since a second render into the same one would measure an update
        // instead of a first frame. Its destruction at the end of the round is timed too.
        View view;
        view.render(overview);
        // A column without a height-for-width child answers -1: its hint is its height then.
        height = view.hasHeightForWidth() ? view.heightForWidth(kViewWidth) : view.sizeHint().height();
        // The view gets its full height, so the whole of it is laid out, even the part below the
        // window that is not painted.
        view.resize(kViewWidth, height);
        // Clears the round before, so each frame is painted on the same empty picture.
        picture.fill(Qt::transparent);
        // Declared after the view, so it is destroyed first and has finished with the picture
        // before the next round fills it.
        QPainter painter(&picture);
        // The view's own render(overview) hides QWidget::render, hence the cast. The region keeps
        // the painting to the first 720 points of the height, as a window would show them.
        static_cast<QWidget &>(view).render(&painter, QPoint(), QRegion(0, 0, kViewWidth, kWindowHeight));
        benchmark::DoNotOptimize(picture.constBits());
    }
    // The height is that of the last round; every round renders the same overview. The aim is only
    // printed beside the time and fails nothing when missed.
    state.counters["view_height"] = height;
    state.counters["aim_ms"] = 30;
}

// The overview is built as an argument, once for each call of the benchmark and before its timed
// loop. The other three below work alike.
void BM_AccountsOverviewFirstFrame(benchmark::State &state) { firstFrame<oz::AccountsOverviewView>(state, benchAccounts()); }
// With no fixed iteration count, the library repeats the loop until the timing is steady enough
// for it.
BENCHMARK(BM_AccountsOverviewFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DesignOverviewFirstFrame(benchmark::State &state) { firstFrame<oz::DesignOverviewView>(state, benchDesign()); }
BENCHMARK(BM_DesignOverviewFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ProductionOverviewFirstFrame(benchmark::State &state) { firstFrame<oz::ProductionOverviewView>(state, benchProduction()); }
BENCHMARK(BM_ProductionOverviewFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MinimalOverviewFirstFrame(benchmark::State &state) { firstFrame<oz::MinimalOverviewView>(state, benchMinimal()); }
BENCHMARK(BM_MinimalOverviewFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
