// The administrator's dashboard from an answer of 50 printers, 8 projects at risk, 8 activities,
// 6 low-stock materials, 6 members and 6 clients to its first frame: built, laid out at the width
// a 1280-point window gives it and painted as far as a 720-point window shows it, offscreen (aim:
// under 30 ms). Beside it the same with the whole view painted (some 3,500 points high, the
// fleet's 50 rows included), and a new answer rendered into the view already built, as the page
// does on a refresh.
#include "core/models/dashboard/overview_response.h"
#include "core/wire/date_time.h"
#include "screens/shell/overview/admin/admin_overview_view.h"

#include "bench/screen_bench_main.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// Comes to 1,224 points.
constexpr int kViewWidth = 1280 - 2 * 28;

// The seed shifts the pipeline counts, the printers' utilization and the members' open tasks; list
// lengths and names stay the same. Dates hang on the clock at the time of the call, so two calls
// differ in those as well.
oz::AdminOverview benchOverview(int seed)
{
    using namespace std::chrono_literals;
    const oz::DateTime now = oz::DateTime::now();
    oz::AdminOverview overview;
    // The loop below runs to a literal 7, which has to match the length of this list. Seed 0 gives
    // counts 3 to 9, seed 1 gives 4 to 10.
    const char *statuses[] = {"designing", "waitingApproval", "printing", "finishing", "waitingDelivery", "installing", "blocked"};
    for (int i = 0; i < 7; ++i)
        overview.pipeline.statusCounts.push_back({.status = statuses[i], .count = 3 + (i + seed) % 9});
    overview.pipeline.attentionCounts = {{.status = QStringLiteral("waitingApproval"), .count = 4}, {.status = QStringLiteral("blocked"), .count = 2}};
    overview.pipeline.overdueTaskCount = 3;
    // "active" stands twice, so of each five printers two are active and one each is in
    // maintenance, offline and in error.
    const char *printerStatuses[] = {"active", "active", "maintenance", "offline", "error"};
    for (int i = 0; i < 50; ++i) {
        oz::PrinterSummary printer{.id = QStringLiteral("p%1").arg(i), .name = QStringLiteral("Roland TrueVIS VG3-640"),
                                   .nickname = QStringLiteral("Printer %1").arg(i + 1), .status = printerStatuses[i % 5]};
        // 17 of the 50 printers (0, 3, up to 48) get a current task, whatever their status; the
        // others keep both task fields at their defaults.
        if (i % 3 == 0) {
            printer.currentTaskId = 1000 + i;
            printer.currentTaskName = QStringLiteral("Harbour cafe window vinyl %1").arg(i);
        }
        printer.workMinutesToday = 7 * i;
        // Steps of 13 that start over every ten printers: with seed 0 they run 0, 13, up to 117,
        // so two in ten lie above 100.
        printer.utilizationPct = (i * 13 + seed) % 130;
        overview.printers.fleet.push_back(std::move(printer));
    }
    // Written by hand to agree with the fleet above: 50 printers in rounds of five give 20 active,
    // 10 in maintenance and 10 offline, with the last 10 in error. Change these with the fleet's
    // size or its statuses.
    overview.printers.activeCount = 20;
    overview.printers.offlineOrMaintenanceCount = 20;
    // Due dates run from three days ago (i = 0) through now (i = 3) to four days ahead (i = 7), so
    // overdue and coming projects both occur.
    for (int i = 0; i < 8; ++i)
        overview.projectsAtRisk.push_back({.id = QString::number(i), .name = QStringLiteral("Spring campaign %1").arg(i),
                                           .dueDate = now + std::chrono::hours(24 * (i - 3)), .clientName = QStringLiteral("Northside Logistics"),
                                           .totalTasks = 12, .completedTasks = i, .progressPct = 10 * i});
    for (int i = 0; i < 8; ++i)
        overview.recentActivity.push_back({.id = i, .description = QStringLiteral("Sam moved the window vinyl of campaign %1 to printing after the proof was approved").arg(i),
                                           .taskName = QStringLiteral("Window vinyl"), .printerId = QStringLiteral("p1"),
                                           .printerName = QStringLiteral("Big Bertha"), .createdAt = now - std::chrono::minutes(37 * i)});
    for (int i = 0; i < 6; ++i) {
        // Stock runs from 0 to 2.5 rolls, under the minimum of 4 in all six rows.
        overview.materials.lowStock.push_back({.id = QString::number(i), .name = QStringLiteral("Gloss vinyl %1").arg(i), .currentStock = 0.5 * i,
                                               .minStockLevel = 4, .measureType = QStringLiteral("rolls")});
        overview.materials.recentTransactions.push_back({.id = QString::number(i), .materialName = QStringLiteral("Gloss vinyl"),
                                                         .type = i % 2 ? QStringLiteral("stock_out") : QStringLiteral("stock_in"), .quantity = 2.5,
                                                         .createdAt = now - 2h, .createdByName = QStringLiteral("Ana Ruiz")});
        overview.team.workload.push_back({.name = QStringLiteral("Member %1").arg(i), .colorHex = QStringLiteral("#3366FF"), .openTaskCount = i + seed});
        overview.topClients.push_back({.id = QString::number(i), .name = QStringLiteral("Client %1").arg(i), .activeProjectCount = i});
    }
    return overview;
}

constexpr int kWindowHeight = 720;

// Paints the view into `picture` as far down as the picture reaches.
void paintInto(QWidget &view, QImage &picture)
{
    // The callers reuse one picture across rounds, so it is cleared first; otherwise the last
    // round's pixels would show through wherever the view paints nothing or only partly covers.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The view is never shown; QWidget::render draws it straight into the image, and the region
    // keeps the drawing to the part the picture can hold. The parameter is a plain QWidget, which
    // selects this render and not the view's own, which takes an answer.
    view.render(&painter, QPoint(), QRegion(0, 0, picture.width(), picture.height()));
}

// The answer is made once, outside the timing. Each round then covers the view's construction,
// filling, measuring and painting, and also its destruction at the end of the loop body.
void buildAndPaint(benchmark::State &state, bool whole)
{
    const oz::AdminOverview overview = benchOverview(0);
    QImage picture;
    int height = 0;
    for (auto _ : state) {
        oz::AdminOverviewView view;
        view.render(overview);
        // Asked only after render(), since the height depends on the content the view has been
        // given.
        height = view.heightForWidth(kViewWidth);
        view.resize(kViewWidth, height);
        const QSize shown(kViewWidth, whole ? height : kWindowHeight);
        // The picture starts out null, so the first round allocates it; later rounds reuse it as
        // long as the size is the same.
        if (picture.size() != shown)
            picture = QImage(shown, QImage::Format_ARGB32_Premultiplied);
        paintInto(view, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["view_height"] = height;
    state.counters["painted_height"] = picture.height();
    // Reported beside the measured time for comparison; nothing here fails when the time is over
    // it.
    state.counters["aim_ms"] = 30;
}

void BM_AdminOverviewFirstFrame(benchmark::State &state) { buildAndPaint(state, false); }
BENCHMARK(BM_AdminOverviewFirstFrame)->Unit(benchmark::kMillisecond);

void BM_AdminOverviewWholeView(benchmark::State &state) { buildAndPaint(state, true); }
BENCHMARK(BM_AdminOverviewWholeView)->Unit(benchmark::kMillisecond);

void BM_AdminOverviewNewAnswerInPlace(benchmark::State &state)
{
    // Both answers are made before the loop, so only rendering and painting them is timed.
    const oz::AdminOverview answers[] = {benchOverview(0), benchOverview(1)};
    oz::AdminOverviewView view;
    view.render(answers[0]);
    // Sized once, from the first answer; the rounds do not measure or resize the view again.
    view.resize(kViewWidth, view.heightForWidth(kViewWidth));
    QImage picture(kViewWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    // The view already holds answer 0, so the rounds start with 1 and then alternate 1, 0, 1. Each
    // render therefore brings an answer that differs from the one on show.
    int next = 1;
    for (auto _ : state) {
        view.render(answers[next]);
        next = 1 - next;
        paintInto(view, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_AdminOverviewNewAnswerInPlace)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
