// The task list view over a cache of 10,000 tasks in 18 lanes, loaded from a loopback server:
// how long a burst of 1,000 realtime events, heard through the task feed one a loop turn as the
// application hears them (the cache applies each, the view's announcement window sees each),
// blocks the GUI thread at most; that the burst renders neither the header nor the toolbar
// again, and how often the body was handed the cache in place. The body itself is left empty.
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/task_project_header.h"

#include "bench/screen_bench_main.h"
#include "bench/shown_task_list.h"

#include <QLoggingCategory>

namespace {

constexpr int kTasks = 10'000;
constexpr int kBurst = 1'000;
constexpr int kTasksInBurst = 25;

// A body that shows nothing: the figures are the view's own (its bars, its cache watch and its
// announcements) and the state layer's, not a mode's body, which has a bench of its own.
class EmptyBody final : public oz::TaskModeBody
{
public:
    void render(const oz::TaskBodyInputs &, const oz::FilteredTaskCacheState &) override {}
};

oz::TaskModeBody *emptyBody(const oz::ScreenTheme &)
{
    return new EmptyBody;
}

// The view over the 10,000 tasks, its bodies empty.
struct ShownView {
    ShownView() : view(list.open()) { (void)oz::test::runUntilIdle(std::chrono::seconds(10)); }

    ShownTaskList list{kTasks, {.table = emptyBody, .phoneList = emptyBody, .board = emptyBody}};
    oz::TaskListView *view;
};

std::unique_ptr<ShownView> g_shown;

void BurstOfRealtimeEventsThroughTheAnnouncementWindow(benchmark::State &state)
{
    if (!g_shown)
        g_shown = std::make_unique<ShownView>();
    ShownView &bench = *g_shown;
    const std::vector<oz::TaskChangeEvent> events = bench.list.burstOnPrinting(kBurst, kTasksInBurst);
    const int header = bench.view->header()->renders();
    const int toolbar = bench.view->toolbar()->renders();
    const int body = bench.view->bodyRenders();
    qint64 longestNs = 0;
    for (auto _ : state)
        longestNs = std::max(longestNs, bench.list.hearOneATurn(events));
    state.counters["events"] = double(kBurst);
    state.counters["longest block per event ms"] = double(longestNs) / 1e6;
    state.counters["header and toolbar renders"] = double((bench.view->header()->renders() - header) + (bench.view->toolbar()->renders() - toolbar));
    state.counters["body renders"] = double(bench.view->bodyRenders() - body);
}

} // namespace

BENCHMARK(BurstOfRealtimeEventsThroughTheAnnouncementWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    // The holders log each event they apply; a burst of them would time the console.
    QLoggingCategory::setFilterRules(QStringLiteral("ozmira.taskcache.debug=false\ndefault.debug=false"));
    return runScreenBenchmarks(argc, argv, [] { g_shown.reset(); });
}
