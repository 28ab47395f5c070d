// The task board over a cache of 10,000 tasks in 18 lanes over 5,000 projects, offscreen at 1280 × 720: from
// construction to the first painted frame; switching between the table and the board as the list
// view does (its stack of bodies); scrolling one screen of a lane of 300, 3,000 and 30,000 cards
// (median and 95th percentile a step); which lanes a page of 50 arriving repaints; the widgets
// under the board for 10 and for 10,000 tasks; and the longest render of a burst of 1,000 task
// changes, each a new cache state with one task replaced, as realtime changes reach the board;
// a group tab or "With tasks" toggled, and the longest frame of a stage drawer's animation.
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"
#include "screens/tasks/task_table.h"

#include "bench/board_lanes.h"
#include "bench/longest_gui_block.h"
#include "bench/peak_rss.h"
#include "bench/task_body_cache.h"
#include "bench/screen_bench_main.h"

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStackedLayout>

#include <algorithm>
#include <vector>

namespace {

using oz::TaskStatus;
using namespace benchcache;

constexpr int kTasks = 10'000;

oz::TaskBodyInputs benchInputs()
{
    oz::TaskBodyInputs inputs;
    inputs.projects = benchProjects();
    inputs.board.isAdmin = true;
    inputs.loadPage = [](int, TaskStatus) {};
    return inputs;
}

// A board in `window`, 1280 × 720, rendered and painted once.
oz::BoardView *shownBoard(QWidget &window, const oz::TaskBodyInputs &inputs, const oz::FilteredTaskCacheState &cache)
{
    window.resize(1280, 720);
    auto *board = new oz::BoardView(oz::ScreenTheme{}, &window);
    board->resize(1280, 720);
    board->render(inputs, cache);
    window.show();
    paintNow(window);
    return board;
}

// `loaded`: the tasks each lane holds; a lane's reply is the whole lane, as the program has it
// once the board asked for each lane's first page.
void BoardFromConstructionToFirstFrame(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kTasks), int(state.range(0)));
    const oz::TaskBodyInputs inputs = benchInputs();
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 720);
        QElapsedTimer clock;
        clock.start();
        auto *board = new oz::BoardView(oz::ScreenTheme{}, &window);
        board->resize(1280, 720);
        board->render(inputs, cache);
        window.show();
        paintNow(window);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        int measured = 0;
        for (oz::KanbanLane *lane : shownLanes(board))
            measured += lane->measuredCards();
        state.counters["cards measured"] = measured;
    }
    state.counters["aim ms (the first time)"] = 60;
}

// The board click with the data in: the table shown, then the board rendered and painted. The
// GUI thread's CPU time is the figure on a loaded machine; the wall time waits for a core too.
void ListBoardList(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kTasks), 50);
    const oz::TaskBodyInputs inputs = benchInputs();
    QWidget window;
    window.resize(1280, 720);
    auto *stack = new QStackedLayout(&window);
    auto *table = new oz::TaskTable(oz::ScreenTheme{});
    auto *board = new oz::BoardView(oz::ScreenTheme{});
    stack->addWidget(table);
    stack->addWidget(board);
    window.show();
    table->render(inputs, cache);
    board->render(inputs, cache);
    paintNow(window);
    // Over every lane, shown or not: the board is hidden behind the table between the clicks.
    const auto overLanes = [board](int (oz::KanbanLane::*figure)() const) {
        int sum = 0;
        for (const TaskStatus stage : oz::enumValues<TaskStatus>())
            if (const oz::KanbanLane *lane = board->lane(stage))
                sum += (lane->*figure)();
        return sum;
    };
    const auto namesLaidOut = [&overLanes] { return overLanes(&oz::KanbanLane::namesLaidOut); };
    int namesAfterTheFirst = -1; // the first click shows the board, measuring the cards in view
    double longest = 0;
    std::vector<double> boardWall;
    std::vector<double> boardCpu;
    for (auto _ : state) {
        for (QWidget *shown : {static_cast<QWidget *>(board), static_cast<QWidget *>(table)}) {
            QElapsedTimer clock;
            clock.start();
            const qint64 cpuBefore = threadCpuNs();
            static_cast<oz::TaskModeBody *>(shown)->render(inputs, cache);
            stack->setCurrentWidget(shown);
            paintNow(window);
            const double wall = double(clock.nsecsElapsed()) / 1e6;
            longest = std::max(longest, wall);
            if (shown == board) {
                if (namesAfterTheFirst < 0)
                    namesAfterTheFirst = namesLaidOut();
                boardWall.push_back(wall);
                boardCpu.push_back(double(threadCpuNs() - cpuBefore) / 1e6);
            }
        }
    }
    state.counters["longest switch ms"] = longest;
    state.counters["board click median ms"] = percentile(boardWall, 0.5);
    state.counters["board click CPU median ms"] = percentile(boardCpu, 0.5);
    state.counters["names laid out by the clicks after the first"] = namesLaidOut() - namesAfterTheFirst;
    // Each card in view and around it laid out once, at the width it is painted at.
    state.counters["names laid out by the first click"] = namesAfterTheFirst;
    state.counters["cards measured"] = overLanes(&oz::KanbanLane::measuredCards);
    state.counters["aim ms (data in)"] = 30;
}

void ScrollALaneOneScreen(benchmark::State &state)
{
    const int cards = int(state.range(0));
    std::vector<int> lanes(18, 0);
    lanes[0] = cards;
    const oz::FilteredTaskCacheState cache = cacheOf(lanes, cards);
    QWidget window;
    oz::BoardView *board = shownBoard(window, benchInputs(), cache);
    QListView *view = board->lane(TaskStatus::pending)->findChild<QListView *>(QStringLiteral("laneCards"));
    measureScrollSteps(state, *view);
}

void APageArrivingRepaintsItsLaneOnly(benchmark::State &state)
{
    std::vector<int> lanes = spread(kTasks);
    oz::FilteredTaskCacheState cache = cacheOf(lanes, 0);
    const oz::TaskBodyInputs inputs = benchInputs();
    QWidget window;
    oz::BoardView *board = shownBoard(window, inputs, cache);
    double others = 0, own = 0;
    for (auto _ : state) {
        std::vector<int> before;
        for (oz::KanbanLane *lane : shownLanes(board))
            before.push_back(lane->paintCount());
        std::vector<oz::TaskRow> page;
        for (int i = 0; i < 50; ++i)
            page.push_back(benchTask(100'000 + i, TaskStatus::designing));
        oz::FilteredTaskCacheState next = cache;
        next.cachedTasks.set(TaskStatus::designing, oz::TaskLane::loaded(std::move(page)));
        board->render(inputs, next);
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < shownLanes(board).size(); ++i) {
            const int painted = shownLanes(board)[i]->paintCount() - before[i];
            (shownLanes(board)[i]->inputs().stage.status == TaskStatus::designing ? own : others) += painted;
        }
        board->render(inputs, cache);
        QCoreApplication::processEvents();
    }
    state.counters["paints of the other lanes"] = others;
    state.counters["paints of its lane"] = own;
}

void WidgetsAndABurstOfChanges(benchmark::State &state)
{
    const oz::TaskBodyInputs inputs = benchInputs();
    const auto widgetsFor = [&inputs](int tasks) {
        QWidget window;
        (void)shownBoard(window, inputs, cacheOf(spread(tasks), 50));
        return double(window.findChildren<QWidget *>().size());
    };
    state.counters["widgets for 10 tasks"] = widgetsFor(10);
    state.counters["widgets for 10000 tasks"] = widgetsFor(kTasks);

    // Every lane whole, as the program holds them with the board open.
    oz::FilteredTaskCacheState cache = cacheOf(spread(kTasks), kTasks);
    QWidget window;
    oz::BoardView *board = shownBoard(window, inputs, cache);
    state.counters["peak RSS MB, 10000 tasks shown"] = peakRssMb();
    state.counters["aim RSS MB"] = 100;
    double longest = 0;
    for (auto _ : state) {
        for (int change = 0; change < 1'000; ++change) {
            const TaskStatus stage = TaskStatus(change % 18);
            const oz::TaskLane *lane = cache.cachedTasks.find(stage);
            const std::size_t position = std::size_t(change / 18) % lane->size();
            cache.cachedTasks.set(stage, lane->withRowAt(position, benchTask(lane->at(position)->id(), stage)));
            QElapsedTimer clock;
            clock.start();
            board->render(inputs, cache);
            QCoreApplication::processEvents();
            longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["longest change ms"] = longest;
    state.counters["aim ms"] = 8;
}

} // namespace

// A group tab or "With tasks" toggled: the new choice rendered and the frame painted, each
// round toggling one and then undoing it.
void ToggleAGroupOrWithTasks(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kTasks), 50);
    oz::TaskBodyInputs inputs = benchInputs();
    inputs.board.choiceRead = true;
    QWidget window;
    oz::BoardView *board = shownBoard(window, inputs, cache);
    std::vector<double> framesMs;
    int round = 0;
    for (auto _ : state) {
        const oz::BoardStageChoice &choice = inputs.board.choice;
        inputs.board.choice = round % 4 < 2 ? choice.withGroupToggled(1) : choice.withHideEmptyToggled();
        ++round;
        QElapsedTimer clock;
        clock.start();
        board->render(inputs, cache);
        paintNow(window);
        framesMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(framesMs.back() / 1e3);
    }
    state.counters["median ms"] = percentile(framesMs, 0.5);
    state.counters["longest ms"] = percentile(framesMs, 1.0);
}

// A group's drawer opened and closed: the longest the GUI thread works on one of its frames.
void DrawerAnimationFrame(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kTasks), 50);
    oz::TaskBodyInputs inputs = benchInputs();
    inputs.board.choiceRead = true;
    QWidget window;
    oz::BoardView *board = shownBoard(window, inputs, cache);
    qint64 longestNs = 0;
    for (auto _ : state) {
        inputs.board.choice = inputs.board.choice.withExpandToggled(1);
        // The toggle's own render is the figure above; here the frames that follow it.
        board->render(inputs, cache);
        longestNs = std::max(longestNs, longestGuiBlockNs([&] {
            QElapsedTimer clock;
            clock.start();
            // Past the opening's 200 ms and the closing's 130 ms fade.
            while (clock.elapsed() < 260)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }));
    }
    state.counters["longest frame ms"] = double(longestNs) / 1e6;
}

BENCHMARK(BoardFromConstructionToFirstFrame)->Arg(50)->Arg(kTasks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ListBoardList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ScrollALaneOneScreen)->Arg(300)->Arg(3'000)->Arg(30'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(APageArrivingRepaintsItsLaneOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WidgetsAndABurstOfChanges)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ToggleAGroupOrWithTasks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(DrawerAnimationFrame)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
