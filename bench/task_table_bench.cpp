// The task table over caches of 1,000 to 100,000 tasks in 18 lanes, every lane loaded from a
// loopback server, at 1280 × 720: the list view from construction to its first painted frame, a
// one-screen scroll step (median and 95th percentile, and the rows each frame paints), the
// widgets under the table, a burst of 1,000 realtime changes heard one a loop turn, and one step
// of a column's resize drag.
#include "screens/tasks/task_table.h"
#include "screens/tasks/task_table_header.h"
#include "screens/tasks/task_table_model.h"

#include "bench/counting_delegate.h"
#include "bench/screen_bench_main.h"
#include "bench/shown_task_list.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListView>
#include <QLoggingCategory>
#include <QScrollBar>


namespace {

constexpr int kBurst = 1'000;
constexpr int kTasksInBurst = 25;

// Turns the event loop until the view shows its table, for at most 30 seconds.
void untilTableShown(oz::TaskListView *view)
{
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (view->shownBody() != oz::TaskListView::Body::table && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// Counts the frames a widget paints.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    qint64 frames = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        frames += event->type() == QEvent::Paint;
        return false;
    }
};

// The list view on the table over `tasks` tasks, its rows painted through a counting delegate;
// it toasts no realtime change (the toasts have their figure in task_list_view_bench).
struct ShownTable {
    explicit ShownTable(int tasks) : list(tasks, oz::TaskModeBodies::standard(), false), view(list.open())
    {
        untilTableShown(view);
        table = view->findChild<oz::TaskTable *>();
        counting = new CountingDelegate(table->findChild<QListView *>(QStringLiteral("taskTableRows"))->itemDelegate());
        table->findChild<QListView *>(QStringLiteral("taskTableRows"))->setItemDelegate(counting);
        frames = new PaintCounter(table->findChild<QListView *>(QStringLiteral("taskTableRows"))->viewport());
        list.window.repaint();
    }

    ShownTaskList list;
    oz::TaskListView *view;
    oz::TaskTable *table = nullptr;
    CountingDelegate *counting = nullptr;
    PaintCounter *frames = nullptr;
};

// The table over `tasks` tasks, kept while the benchmarks ask for that many (loading 100,000
// tasks takes a while): one at a time, as the program holds one session.
std::unique_ptr<ShownTable> g_table;

ShownTable &shownTable(int tasks)
{
    if (!g_table || g_table->list.taskCount != tasks) {
        g_table.reset();
        g_table = std::make_unique<ShownTable>(tasks);
    }
    return *g_table;
}

double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, std::size_t(fraction * double(samples.size())))];
}

// A second list view pushed over the shown one, from its construction to its first full frame.
void BM_TableFirstFrame(benchmark::State &state)
{
    ShownTable &shown = shownTable(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        oz::TaskListView *view = shown.list.open();
        untilTableShown(view);
        shown.list.window.repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        (void)shown.list.navigator->pop();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TableFirstFrame)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TableScrollStep(benchmark::State &state)
{
    ShownTable &shown = shownTable(int(state.range(0)));
    QListView *list = shown.table->findChild<QListView *>(QStringLiteral("taskTableRows"));
    QScrollBar *bar = list->verticalScrollBar();
    const int screen = list->viewport()->height();
    std::vector<double> stepsMs;
    shown.counting->paints = 0;
    const qint64 framesBefore = shown.frames->frames;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + screen > bar->maximum() ? 0 : bar->value() + screen);
        list->viewport()->repaint();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        stepsMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    const qint64 frames = std::max<qint64>(1, shown.frames->frames - framesBefore);
    state.counters["median ms"] = percentile(stepsMs, 0.5);
    state.counters["p95 ms"] = percentile(stepsMs, 0.95);
    state.counters["rows painted per frame"] = double(shown.counting->paints) / double(frames);
    state.counters["rows"] = double(shown.table->model()->rowCount());
}
BENCHMARK(BM_TableScrollStep)->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TableWidgets(benchmark::State &state)
{
    ShownTable &shown = shownTable(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.table->findChildren<QWidget *>().size());
    state.counters["widgets under the table"] = double(shown.table->findChildren<QWidget *>().size());
}
BENCHMARK(BM_TableWidgets)->Arg(10)->Arg(10'000)->Iterations(1);

// With the printing lane in view: how long the burst blocks the GUI thread at most, and whether
// the frames it paints paint only the rows in view.
void BM_TableRealtimeBurst(benchmark::State &state)
{
    ShownTable &shown = shownTable(int(state.range(0)));
    QListView *list = shown.table->findChild<QListView *>(QStringLiteral("taskTableRows"));
    oz::TaskTableModel *model = shown.table->model();
    const auto printing = model->rowOf(oz::taskTableItemKey({.kind = oz::TaskTableItem::Kind::header, .stage = oz::TaskStatus::printing}));
    list->scrollTo(model->index(printing.value_or(0)), QAbstractItemView::PositionAtTop);
    shown.list.window.repaint();
    const std::vector<oz::TaskChangeEvent> events = shown.list.burstOnPrinting(kBurst, kTasksInBurst);
    qint64 longestNs = 0;
    shown.counting->paints = 0;
    const qint64 framesBefore = shown.frames->frames;
    for (auto _ : state)
        longestNs = std::max(longestNs, shown.list.hearOneATurn(events));
    const qint64 frames = shown.frames->frames - framesBefore;
    state.counters["longest block ms"] = double(longestNs) / 1e6;
    state.counters["frames"] = double(frames);
    state.counters["rows painted per frame"] = frames ? double(shown.counting->paints) / double(frames) : 0.0;
    state.counters["rows in view"] = double(list->viewport()->height()) / oz::TaskTable::kRowHeight;
}
BENCHMARK(BM_TableRealtimeBurst)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(10);

// A step of the first handle's drag, alternately out and back: the widths go through the
// column holder, and header and rows are laid out and painted again.
void BM_TableResizeDragStep(benchmark::State &state)
{
    ShownTable &shown = shownTable(int(state.range(0)));
    double delta = 1;
    for (auto _ : state) {
        oz::TaskResizeHandle *handle = shown.table->header()->handles().front();
        handle->onResize(handle->columnId(), delta);
        delta = -delta;
        QCoreApplication::processEvents();
        shown.list.window.repaint();
    }
}
BENCHMARK(BM_TableResizeDragStep)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    // The holders log each event they apply; a burst of them would time the console.
    QLoggingCategory::setFilterRules(QStringLiteral("ozmira.taskcache.debug=false\ndefault.debug=false"));
    return runScreenBenchmarks(argc, argv, [] { g_table.reset(); });
}
