// The task list's bodies at phone width, offscreen at 390 × 844, over caches built in memory:
// a one-screen scroll step of the phone list over 1,000, 10,000 and 100,000 loaded tasks (median
// and 95th percentile); the phone board over 10,000 tasks: the longest the GUI thread works on
// one frame of a page's settling after a swipe, and a change of the stage list (one stage hidden
// and shown again) rendered with its fresh page row and painted.
#include "screens/tasks/board_view.h"
#include "screens/tasks/mobile_board.h"
#include "screens/tasks/mobile_task_list.h"
#include "screens/tasks/stage_pager.h"

#include "bench/longest_gui_block.h"
#include "bench/screen_bench_main.h"
#include "bench/task_body_cache.h"

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>

namespace {

using namespace benchcache;

constexpr int kWidth = 390;
constexpr int kHeight = 844;
constexpr int kBoardTasks = 10'000;

oz::TaskBodyInputs phoneInputs()
{
    oz::TaskBodyInputs inputs;
    inputs.projects = benchProjects();
    inputs.narrow = true;
    inputs.board.isAdmin = true;
    inputs.board.choiceRead = true;
    inputs.loadPage = [](int, TaskStatus) {};
    return inputs;
}

template<class Body>
Body *shown(QWidget &window, const oz::TaskBodyInputs &inputs, const oz::FilteredTaskCacheState &cache)
{
    window.resize(kWidth, kHeight);
    auto *body = new Body(oz::ScreenTheme{}, &window);
    body->resize(kWidth, kHeight);
    body->render(inputs, cache);
    window.show();
    paintNow(window);
    return body;
}

void PhoneListScrollStep(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const oz::FilteredTaskCacheState cache = cacheOf(spread(tasks), tasks);
    QWidget window;
    auto *list = shown<oz::MobileTaskList>(window, phoneInputs(), cache);
    QListView *view = list->view();
    measureScrollSteps(state, *view);
    state.counters["rows"] = double(view->model()->rowCount());
}

// A swipe's release: the row settles on the next page (and back on the next round); the
// longest frame's work while it moves.
void PhoneBoardSwipeSettles(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kBoardTasks), 50);
    QWidget window;
    auto *board = shown<oz::BoardView>(window, phoneInputs(), cache);
    oz::StagePager *pager = board->mobileBoard()->pager();
    qint64 longestNs = 0;
    int frames = 0;
    int round = 0;
    for (auto _ : state) {
        const int target = round++ % 2 == 0 ? 1 : 0;
        longestNs = std::max(longestNs, longestGuiBlockNs([&] {
            pager->animateTo(target, oz::StagePager::kSettleMs);
            while (pager->isMoving()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                window.repaint();
                ++frames;
            }
        }));
    }
    state.counters["longest frame ms"] = double(longestNs) / 1e6;
    state.counters["frames a settle"] = double(frames) / double(state.iterations());
}

// One stage hidden, then shown again: each a new list of stages, so a fresh page row.
void PhoneBoardStageListChange(benchmark::State &state)
{
    const oz::FilteredTaskCacheState cache = cacheOf(spread(kBoardTasks), 50);
    oz::TaskBodyInputs inputs = phoneInputs();
    QWidget window;
    auto *board = shown<oz::BoardView>(window, inputs, cache);
    std::vector<double> changesMs;
    for (auto _ : state) {
        inputs.board.choice = inputs.board.choice.withStageToggled(TaskStatus::designing);
        QElapsedTimer clock;
        clock.start();
        board->render(inputs, cache);
        paintNow(window);
        changesMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(changesMs.back() / 1e3);
    }
    state.counters["median ms"] = percentile(changesMs, 0.5);
    state.counters["longest ms"] = percentile(changesMs, 1.0);
    state.counters["page rows"] = double(board->mobileBoard()->pageRows());
}

BENCHMARK(PhoneListScrollStep)->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(PhoneBoardSwipeSettles)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PhoneBoardStageListChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}
