// The printer workspace watching 200 printers while the default task cache holds 10,000 tasks in
// 18 lanes: a burst of 1,000 realtime task events, fed 50 to an event-loop turn, must repaint only
// the cards whose current task changed ("cards_repainted" against "cards_expected"), and no turn
// may hold the GUI thread past 8 ms ("gui_block_ms", the largest over the iterations). The same
// burst fed all in one turn shows what one long batch costs. The yardstick is the same burst
// into the same cache with no workspace open: what the cache itself costs. Offscreen, at
// 1280 × 720.
#include "change_events/task_change_event.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/desktop_printer_management_screen.h"
#include "screens/printers/printer_board_view.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"
#include "bench/screen_bench_main.h"


#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

constexpr int kTasks = 10'000;
constexpr int kPrinters = 200;
constexpr int kPrinting = 150; // printers with a current task, all in the printing lane
constexpr int kEvents = 1'000;
constexpr int kStages = 18;
constexpr int kPerLane = (kTasks + kStages - 1) / kStages;

oz::TaskStatus stageOf(int id)
{
    return oz::enumValues<oz::TaskStatus>()[std::size_t((id - 1) / kPerLane)];
}

// The printing lane's first task ids go to the printers.
int printingTaskOf(int printer)
{
    return int(oz::TaskStatus::printing) * kPerLane + 1 + printer;
}

tk::Json benchTask(int id, const std::string &name)
{
    return oz::test::withFields(oz::test::taskJson(id, std::string(oz::nameOf(stageOf(id)))),
                                {{"name", name}, {"actualProductionStartTime", "2026-03-01T08:30:00.000Z"}});
}

QByteArray laneBody(oz::TaskStatus stage)
{
    tk::Json tasks = tk::Json::array();
    for (int id = int(stage) * kPerLane + 1; id <= std::min(kTasks, (int(stage) + 1) * kPerLane); ++id)
        tasks.push_back(benchTask(id, "Task " + std::to_string(id)));
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

QByteArray printersBody()
{
    tk::Json printers = tk::Json::array();
    for (int i = 0; i < kPrinters; ++i) {
        const std::string id = "printer-" + std::to_string(i);
        printers.push_back(oz::test::printerJson(id, i % 4 == 3 ? "offline" : "active",
                                                 i < kPrinting ? std::optional<int>(printingTaskOf(i)) : std::nullopt));
    }
    return QByteArray::fromStdString(printers.dump());
}

struct Burst {
    std::vector<oz::TaskChangeEvent> events;
    int expectedRepaints = 0; // per batch, the printers whose task the batch changed
};

// Event i changes task (i × 7,919) mod 10,000 + 1 in its own lane, under a name no earlier event gave it.
Burst burst(int round, int batch)
{
    std::set<int> printed;
    for (int i = 0; i < kPrinting; ++i)
        printed.insert(printingTaskOf(i));
    Burst made;
    std::set<int> inBatch;
    for (int i = 0; i < kEvents; ++i) {
        const int id = int((qint64(i) * 7919) % kTasks) + 1;
        const tk::Json task = benchTask(id, "Round " + std::to_string(round) + " event " + std::to_string(i));
        made.events.push_back(oz::TaskChangeEvent::fromJson(
            tk::Json{{"type", "updated"}, {"taskId", id}, {"task", task}, {"changes", tk::Json::object()}, {"timestamp", "2026-03-01T09:00:00Z"}}));
        if (printed.contains(id))
            inBatch.insert(id);
        if ((i + 1) % batch == 0 || i + 1 == kEvents) {
            made.expectedRepaints += int(inBatch.size());
            inBatch.clear();
        }
    }
    return made;
}

// Every queued delivery and the renders it queued, without waiting on the cards' ticker.
void drainQueue()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
}

void feedBurst(benchmark::State &state, int batch, bool withBoard = true)
{
    auto feed = std::make_shared<oz::TaskEventFeed>();
    oz::test::ScreenFlowFixture fixture{{oz::taskEventFeedProvider.overrideWithValue(feed)}};
    oz::test::FakeServer &server = fixture.transport.server;
    server.route("GET", QStringLiteral("/tasks/v2/counts"), oz::test::ScriptedReply::json(200, "{}"));
    server.route("GET", QStringLiteral("/tasks/v2/cached"), [](const oz::test::RecordedRequest &request) {
        const QString stageName = request.query.section(QStringLiteral("status="), 1);
        return oz::test::ScriptedReply::json(200, laneBody(oz::enumFromName<oz::TaskStatus>(stageName.toStdString()).value()));
    });
    server.route("GET", QStringLiteral("/printers"), oz::test::ScriptedReply::json(200, printersBody()));
    server.route("GET", QStringLiteral("/printers/active"), oz::test::ScriptedReply::json(200, R"({"activePrinters":[],"totalPrintersCount":0})"));
    for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
        oz::test::waitForTask(fixture.container.notifier(oz::taskCacheProvider(oz::TaskFilter{})).loadPage(0, stage), std::chrono::seconds(60));
    oz::DesktopPrinterManagementScreen *page = nullptr;
    if (withBoard) {
        (void)fixture.navigator->pushNamed(oz::routes::kDesktopProductionManage);
        page = qobject_cast<oz::DesktopPrinterManagementScreen *>(fixture.navigator->currentPage());
        if (!page || !QTest::qWaitFor([page] { return page->entries().size() > std::size_t(kPrinters); }, 20000)) {
            state.SkipWithError("the workspace did not show its printers");
            return;
        }
    }
    drainQueue();
    qint64 longest = 0;
    int repainted = 0;
    int expected = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Burst made = burst(++round, batch);
        const int before = page ? page->board()->cardRepaints() : 0;
        state.ResumeTiming();
        longest = std::max(longest, longestGuiBlockNs([&] {
            for (std::size_t i = 0; i < made.events.size(); ++i) {
                emit feed->taskChanges(made.events[i]);
                if ((int(i) + 1) % batch == 0)
                    drainQueue();
            }
            drainQueue();
        }));
        repainted += page ? page->board()->cardRepaints() - before : 0;
        expected += made.expectedRepaints;
    }
    state.counters["cards_repainted"] = repainted;
    state.counters["cards_expected"] = expected;
    state.counters["gui_block_ms"] = double(longest) / 1e6;
    state.counters["aim_ms"] = 8;
}

void BM_TaskEventsFiftyATurn(benchmark::State &state)
{
    feedBurst(state, 50);
}
BENCHMARK(BM_TaskEventsFiftyATurn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TaskEventsAllInOneTurn(benchmark::State &state)
{
    feedBurst(state, kEvents);
}
BENCHMARK(BM_TaskEventsAllInOneTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TaskEventsFiftyATurnWithoutTheBoard(benchmark::State &state)
{
    feedBurst(state, 50, false);
}
BENCHMARK(BM_TaskEventsFiftyATurnWithoutTheBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("ozmira.taskcache.debug=false")); // one line per event otherwise
    return runScreenBenchmarks(argc, argv);
}
