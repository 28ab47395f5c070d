// The task list view as the program shows it (its table and board, the root look on its window)
// over 10,000 tasks in 18 lanes loaded from a loopback server, at 1280 × 720: the board click,
// from the table to the board painted, the first time and with the board built; and a burst of
// 1,000 "task:changed" events from the real socket.io peer (tests/peers/socketio) through the task
// client and the feed while the board shows, then the table, beside the same burst into the cache
// with no view open. Each figure is the GUI thread's longest block (its own CPU time between two
// turns of its loop) and the count of blocks over 8 and 16.7 ms. Under Xvfb, as the program paints:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bin/task_list_realtime_bench
#include "core/api/websocket_clients/task_web_socket_client.h"
#include "core/theme/material_themes.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"
#include "screens/tasks/task_view_toggle.h"
#include "tests/support/socket_io_peer.h"

#include "bench/board_lanes.h"
#include "bench/screen_bench_main.h"
#include "bench/shown_task_list.h"

#include <QElapsedTimer>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTasks = 10'000;
constexpr int kBurst = 1'000;
constexpr qint64 kMs = 1'000'000;

QCoro::Task<QString> peerToken()
{
    co_return QStringLiteral("valid-token");
}

// The longest of the gaps between two turns of the loop, and how many were over 8 and 16.7 ms.
void reportBlocks(benchmark::State &state, const std::vector<qint64> &gaps, const char *prefix)
{
    qint64 longest = 0;
    int over8 = 0;
    int over16 = 0;
    for (const qint64 gap : gaps) {
        longest = std::max(longest, gap);
        over8 += gap > 8 * kMs;
        over16 += gap > 16'700'000;
    }
    state.counters[std::string(prefix) + " longest block ms"] = double(longest) / 1e6;
    state.counters[std::string(prefix) + " blocks > 8 ms"] = over8;
    state.counters[std::string(prefix) + " blocks > 16.7 ms"] = over16;
}

// The list over the tasks, its task client listening to the peer; the view is opened by the
// first benchmark that needs it, after the burst with no view.
struct Program {
    Program()
    {
        oz::applyMaterialTheme(list.window);
        peerStarted = peer.start();
        if (!peerStarted)
            return;
        client = std::make_unique<oz::TaskWebSocketClient>(peer.url().toString(), &peerToken);
        QObject::connect(client.get(), &oz::TaskWebSocketClient::taskChanges, list.feed.get(), &oz::TaskEventFeed::taskChanges);
        // Queued after the cache's own slot: once this has heard an event, the cache applied it.
        QObject::connect(list.feed.get(), &oz::TaskEventFeed::taskChanges, &context, [this] {
            ++applied;
            wait.check();
        }, Qt::QueuedConnection);
        oz::test::waitForTask(client->connect());
        connected = peer.waitFor(oz::test::SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}}), std::chrono::seconds(10)).has_value();
    }

    oz::TaskListView *view()
    {
        if (!m_view) {
            m_view = list.open();
            (void)oz::test::runUntilIdle(std::chrono::seconds(10));
        }
        return m_view;
    }

    // Each event an update of another task, spread over every lane, its name changed.
    [[nodiscard]] tk::Json burstTasks(int round) const
    {
        tk::Json tasks = tk::Json::array();
        for (int e = 0; e < kBurst; ++e) {
            const auto stage = oz::TaskStatus(e % kBenchStages);
            const int id = list.firstOf(stage) + (e / kBenchStages) % std::max(1, list.laneSize(stage));
            tk::Json task = benchTask(id, oz::nameOf(stage));
            task["name"] = "Window graphics " + std::to_string(id) + " take " + std::to_string(round);
            tasks.push_back(std::move(task));
        }
        return tasks;
    }

    // The burst from the peer until every event is applied and the loop has painted; the gaps
    // between the loop's turns meanwhile.
    std::vector<qint64> burst(int round)
    {
        std::vector<qint64> gaps;
        const tk::Json tasks = burstTasks(round);
        applied = 0;
        qint64 last = threadCpuNs();
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = threadCpuNs();
            gaps.push_back(now - last);
            last = now;
        });
        ticker.start();
        QElapsedTimer clock;
        clock.start();
        peer.post({{"cmd", "burst"}, {"nsp", "/tasks"}, {"event", "task:changed"}, {"count", kBurst}, {"tasks", tasks}});
        (void)wait.until([this] { return applied == kBurst; }, std::chrono::seconds(120));
        burstMs = double(clock.nsecsElapsed()) / 1e6;
        // The frames the last changes asked for, painted while the ticker still turns.
        LoopWait painting;
        (void)painting.until([] { return false; }, std::chrono::milliseconds(150));
        ticker.stop();
        gaps.push_back(threadCpuNs() - last);
        return gaps;
    }

    ShownTaskList list{kTasks, oz::TaskModeBodies::standard()};
    oz::test::SocketIoPeer peer;
    std::unique_ptr<oz::TaskWebSocketClient> client;
    QObject context;
    LoopWait wait;
    int applied = 0;
    double burstMs = 0; // from the peer's first emit to the last event applied, the last burst
    bool peerStarted = false;
    bool connected = false;
    int round = 0;

private:
    oz::TaskListView *m_view = nullptr;
};

std::unique_ptr<Program> program;

Program &theProgram(benchmark::State &state)
{
    if (!program)
        program = std::make_unique<Program>();
    if (!program->peerStarted || !program->connected)
        state.SkipWithError("the socket.io peer did not start or the task client did not connect (run scripts/bootstrap)");
    return *program;
}

void BurstWithNoViewOpen(benchmark::State &state)
{
    Program &run = theProgram(state);
    std::vector<qint64> gaps;
    for (auto _ : state) {
        const std::vector<qint64> burst = run.burst(++run.round);
        gaps.insert(gaps.end(), burst.begin(), burst.end());
    }
    reportBlocks(state, gaps, "no view");
    state.counters["burst ms"] = run.burstMs;
    state.counters["aim ms"] = 8;
}

// Clicks a mode's tab and runs the loop until the mode's body is painted; the gaps meanwhile and
// the wall time to that paint.
std::vector<qint64> clickTab(oz::TaskListView &view, oz::TaskViewMode mode, const std::function<bool()> &painted, double &wallMs)
{
    auto *toggle = view.findChild<oz::TaskViewToggle *>();
    std::vector<qint64> gaps;
    qint64 last = threadCpuNs();
    QTimer ticker;
    ticker.setInterval(0);
    LoopWait wait;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = threadCpuNs();
        gaps.push_back(now - last);
        last = now;
        wait.check();
    });
    QElapsedTimer clock;
    clock.start();
    ticker.start();
    const QString label = mode == oz::TaskViewMode::board ? QStringLiteral("Board") : mode == oz::TaskViewMode::production ? QStringLiteral("Production") : QStringLiteral("List");
    QAbstractButton *tab = nullptr;
    for (QAbstractButton *each : toggle->findChildren<QAbstractButton *>(QStringLiteral("viewTab")))
        if (each->text() == label)
            tab = each;
    QTest::mouseClick(tab, Qt::LeftButton);
    (void)wait.until(painted, std::chrono::seconds(10));
    wallMs = double(clock.nsecsElapsed()) / 1e6;
    ticker.stop();
    gaps.push_back(threadCpuNs() - last);
    return gaps;
}

oz::BoardView *boardOf(oz::TaskListView &view)
{
    return view.findChild<oz::BoardView *>();
}

int boardPaints(oz::TaskListView &view)
{
    int paints = 0;
    if (oz::BoardView *board = boardOf(view))
        for (oz::KanbanLane *lane : shownLanes(board))
            paints += lane->paintCount();
    return paints;
}

void BoardClick(benchmark::State &state)
{
    Program &run = theProgram(state);
    oz::TaskListView &view = *run.view();
    std::vector<double> firstBlock;
    std::vector<double> blocks;
    std::vector<double> walls;
    bool first = boardOf(view) == nullptr;
    for (auto _ : state) {
        double wall = 0;
        (void)clickTab(view, oz::TaskViewMode::list, [&] { return view.shownMode() == oz::TaskViewMode::list; }, wall);
        (void)oz::test::runUntilIdle(std::chrono::seconds(10));
        const int before = boardPaints(view);
        const std::vector<qint64> gaps = clickTab(
            view, oz::TaskViewMode::board, [&] { return view.shownMode() == oz::TaskViewMode::board && boardPaints(view) > before; }, wall);
        const double longest = double(*std::max_element(gaps.begin(), gaps.end())) / 1e6;
        (first ? firstBlock : blocks).push_back(longest);
        if (!first)
            walls.push_back(wall);
        first = false;
        (void)oz::test::runUntilIdle(std::chrono::seconds(10));
    }
    if (!firstBlock.empty())
        state.counters["first click longest block ms"] = firstBlock.front();
    std::sort(blocks.begin(), blocks.end());
    std::sort(walls.begin(), walls.end());
    if (!blocks.empty()) {
        state.counters["click longest block median ms"] = blocks[blocks.size() / 2];
        state.counters["click to painted median ms"] = walls[walls.size() / 2];
    }
    state.counters["aim ms (data in)"] = 30;
    state.counters["aim ms (first time)"] = 60;
}

void BurstOnTheBoard(benchmark::State &state)
{
    Program &run = theProgram(state);
    run.view()->setViewMode(oz::TaskViewMode::board);
    (void)oz::test::runUntilIdle(std::chrono::seconds(10));
    std::vector<qint64> gaps;
    for (auto _ : state) {
        const std::vector<qint64> burst = run.burst(++run.round);
        gaps.insert(gaps.end(), burst.begin(), burst.end());
    }
    reportBlocks(state, gaps, "board");
    state.counters["burst ms"] = run.burstMs;
    state.counters["aim ms"] = 8;
}

void BurstOnTheTable(benchmark::State &state)
{
    Program &run = theProgram(state);
    run.view()->setViewMode(oz::TaskViewMode::list);
    (void)oz::test::runUntilIdle(std::chrono::seconds(10));
    std::vector<qint64> gaps;
    for (auto _ : state) {
        const std::vector<qint64> burst = run.burst(++run.round);
        gaps.insert(gaps.end(), burst.begin(), burst.end());
    }
    reportBlocks(state, gaps, "table");
    state.counters["burst ms"] = run.burstMs;
    state.counters["aim ms"] = 8;
}

BENCHMARK(BurstWithNoViewOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BoardClick)->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK(BurstOnTheBoard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BurstOnTheTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv, [] { program.reset(); });
}
