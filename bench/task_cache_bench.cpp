// One paged task cache holding 10,000 tasks in 18 lanes, loaded from a loopback server:
// the cost of asking for a loaded position, of reading a lane for display, of publishing one
// task's change, how long a 10,000-task reply blocks the GUI thread, the rate of realtime
// events at 1,000 and 10,000 cached tasks, and the rate of events into one lane of 100 tasks
// while the other 17 lanes hold 1,000 or 10,000 (which should not change it). The reference
// figure is the whole-state copy of a plain vector of 10,000 tasks.
#include "core/api/api_client.h"
#include "core/api/local_http.h"
#include "core/services/dot_env.h"
#include "core/services/memory_secure_store.h"
#include "change_events/task_change_event.h"
#include "notifiers/task_cache_notifier.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"

#include <toolkit/async/process_setup.h>
#include <toolkit/state/provider_container.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> g_allocations{0};

} // namespace

void *operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr int kTasks = 10'000;
constexpr int kStages = 18;
constexpr int kPerLane = (kTasks + kStages - 1) / kStages;
constexpr int kSmall = 1'000;
constexpr int kEvents = 10'000;
constexpr int kOneLane = 100;
constexpr auto kEventLane = oz::TaskStatus::printing;

// The caches of ApplyEventsToOneLane: kOneLane tasks in kEventLane, `others` tasks spread over
// the other 17 lanes, ids apart from every other cache's.
int oneLaneFirstId(oz::TaskStatus stage, int others)
{
    const int perOtherLane = (others + kStages - 2) / (kStages - 1);
    const int slot = int(stage) < int(kEventLane) ? int(stage) : int(stage) - 1;
    return 1'000'000 + others * 10 + (stage == kEventLane ? others : slot * perOtherLane);
}
int oneLaneLength(oz::TaskStatus stage, int others)
{
    if (stage == kEventLane)
        return kOneLane;
    const int perOtherLane = (others + kStages - 2) / (kStages - 1);
    const int slot = int(stage) < int(kEventLane) ? int(stage) : int(stage) - 1;
    return std::max(0, std::min(perOtherLane, others - slot * perOtherLane));
}

// How a cache of `tasks` tasks spreads them over the 18 lanes, with ids apart per cache size.
int perLaneOf(int tasks)
{
    return (tasks + kStages - 1) / kStages;
}
int firstIdOf(oz::TaskStatus stage, int tasks)
{
    return tasks * 10 + int(stage) * perLaneOf(tasks);
}
int lengthOf(oz::TaskStatus stage, int tasks)
{
    return std::min(perLaneOf(tasks), tasks - int(stage) * perLaneOf(tasks));
}

tk::Json benchTask(int id, std::string_view status)
{
    tk::Json specs = tk::Json::array();
    for (int s = 0; s < 2; ++s)
        specs.push_back({{"id", id * 10 + s}, {"ref", "Panel " + std::to_string(s)}, {"size", "120×80 cm"}, {"quantity", 2}, {"taskId", id}});
    return {{"id", id},
            {"name", "Window graphics " + std::to_string(id)},
            {"description", "Printed vinyl, laminated, fitted on site by the install team"},
            {"workActivityLogs", tk::Json::array()},
            {"status", status},
            {"assignees", {{{"id", "member-1"}, {"name", "Member"}}}},
            {"project", {{"id", "project-" + std::to_string(id % 200)}}},
            {"productionStartTime", "2026-03-01T08:30:00.000Z"},
            {"dueDate", "2026-03-04T17:00:00.000Z"},
            {"createdAt", "2026-02-20T09:00:00.000Z"},
            {"printSpecs", specs}};
}

QByteArray laneReply(oz::TaskStatus stage, int first, int count)
{
    tk::Json tasks = tk::Json::array();
    for (int id = first; id < first + count; ++id)
        tasks.push_back(benchTask(id, oz::nameOf(stage)));
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

// The loopback server, the host channels and the session's container, with a cache whose 18
// lanes hold 10,000 tasks.
struct LoadedCache {
    LoadedCache()
    {
        oz::LocalHttp::resetStores([] { return std::make_shared<oz::MemorySecureStore>(); });
        QFile env(assets.filePath(QStringLiteral(".env")));
        env.open(QIODevice::WriteOnly);
        env.write("API_URL=" + server.baseUrl().toString().toUtf8() + "\n");
        env.close();
        oz::DotEnv::load(env.fileName());
        oz::ApiClient::reset();
        server.route("GET", QStringLiteral("/tasks/v2/counts"), oz::test::ScriptedReply::json(200, "{}"));
        server.route("GET", QStringLiteral("/tasks/v2/cached"), [this](const oz::test::RecordedRequest &request) {
            const QString stageName = request.query.section(QStringLiteral("status="), 1);
            const auto stage = oz::enumFromName<oz::TaskStatus>(stageName.toStdString()).value();
            if (request.query.startsWith(QStringLiteral("projectId=whole")))
                return oz::test::ScriptedReply::json(200, wholeReply);
            if (request.query.startsWith(QStringLiteral("projectId=onelane-"))) {
                const int others = request.query.section(QLatin1Char('-'), 1).section(QLatin1Char('&'), 0, 0).toInt();
                return oz::test::ScriptedReply::json(200, laneReply(stage, oneLaneFirstId(stage, others), oneLaneLength(stage, others)));
            }
            if (request.query.startsWith(QStringLiteral("projectId=small")))
                return oz::test::ScriptedReply::json(200, laneReply(stage, firstIdOf(stage, kSmall), lengthOf(stage, kSmall)));
            return oz::test::ScriptedReply::json(200, laneReply(stage, firstIdOf(stage, kTasks), lengthOf(stage, kTasks)));
        });
        // The server answers from a thread of its own, so that writing its replies does not
        // count as the client's time on the GUI thread.
        serverThread.start();
        server.moveToThread(&serverThread);
        for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
            oz::test::waitForTask(cache().loadPage(0, stage), std::chrono::seconds(60));
    }
    ~LoadedCache()
    {
        QMetaObject::invokeMethod(&server, [this] { server.moveToThread(QCoreApplication::instance()->thread()); },
                                  Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }

    oz::TaskCacheNotifier &cache() { return container.notifier(oz::taskCacheProvider(oz::TaskFilter{})); }
    const oz::FilteredTaskCacheState &state() { return container.read(oz::taskCacheProvider(oz::TaskFilter{})); }

    QTemporaryDir assets;
    QThread serverThread;
    oz::test::FakeServer server;
    oz::test::FakeHost host;
    std::shared_ptr<oz::TaskEventFeed> feed = std::make_shared<oz::TaskEventFeed>();
    tk::ProviderContainer container{{oz::taskEventFeedProvider.overrideWithValue(feed)}};
    const QByteArray wholeReply = laneReply(oz::TaskStatus::revision, 100'000, kTasks);
};

// Made at the first benchmark and dropped before the application ends.
std::unique_ptr<LoadedCache> g_loaded;

LoadedCache &loaded()
{
    if (!g_loaded)
        g_loaded = std::make_unique<LoadedCache>();
    return *g_loaded;
}

void LoadPageOfALoadedPosition(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const int requests = bench.server.requestCount();
    for (auto _ : state) {
        // A loaded lane answers before the coroutine first suspends.
        QCoro::Task<> load = bench.cache().loadPage(60, oz::TaskStatus::printing);
        benchmark::DoNotOptimize(load);
    }
    state.counters["requests"] = double(bench.server.requestCount() - requests);
}

void ReadALaneForDisplay(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const oz::TaskLane &lane = *bench.state().cachedTasks.find(oz::TaskStatus::designing);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        qsizetype characters = 0;
        for (const oz::TaskRow &row : lane.rows())
            characters += row->name.size() + qsizetype(row->printSpecs.size());
        allocations += g_allocations.load() - before;
        benchmark::DoNotOptimize(characters);
    }
    state.counters["tasks"] = double(lane.size());
    state.counters["allocations/task"] = double(allocations) / double(state.iterations()) / double(lane.size());
}

// What a one-task change costs a holder: copy the state, give one lane a newer row, compare,
// publish to the container and its listeners.
class PublishingCache final : public tk::StateNotifier<oz::FilteredTaskCacheState>
{
public:
    explicit PublishingCache(oz::FilteredTaskCacheState state) : StateNotifier(std::move(state)) {}
    void changeOneTask(oz::TaskStatus stage, std::size_t position)
    {
        oz::TaskLanes lanes = state().cachedTasks;
        const oz::TaskLane *lane = lanes.find(stage);
        oz::Task task = *lane->rows()[position];
        task.unreadCount += 1;
        lanes.set(stage, lane->withRowAt(position, oz::makeTaskRow(std::move(task))));
        setState(state().copyWith({.cachedTasks = std::move(lanes)}));
    }
};

void PublishOneTasksChange(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const tk::NotifierProvider<PublishingCache> provider{
        [&bench](tk::Ref) { return std::make_unique<PublishingCache>(bench.state()); }, {.name = "publishingCache"}};
    tk::ProviderContainer container;
    int published = 0;
    (void)container.read(provider);
    auto subscription = container.ref().listen(provider, QCoreApplication::instance(),
                                               [&published](const auto &, const auto &) { ++published; });
    std::size_t position = 0;
    for (auto _ : state)
        container.notifier(provider).changeOneTask(oz::TaskStatus::finishing, position++ % kPerLane);
    state.counters["published"] = double(published) / double(state.iterations());
}

// The reference: the whole state as a plain vector of 10,000 tasks, copied for one change.
void WholeStateCopyOfTenThousandTasks(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    std::vector<oz::Task> tasks;
    for (const auto &entry : bench.state().cachedTasks.entries()) {
        for (const oz::TaskRow &row : entry.lane->rows())
            tasks.push_back(*row);
    }
    for (auto _ : state) {
        std::vector<oz::Task> copy = tasks;
        copy[5].unreadCount += 1;
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["tasks"] = double(tasks.size());
}

// The longest the event loop worked without turning while a 10,000-task reply was fetched,
// decoded and swapped in, each time into a fresh cache.
void TenThousandTaskReplyBlocksTheGuiThread(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    qint64 longestNs = 0;
    int run = 0;
    std::size_t laneSize = 0;
    for (auto _ : state) {
        const oz::TaskFilter filter{.projectId = QStringLiteral("whole-") + QString::number(++run)};
        oz::TaskCacheNotifier &cache = bench.container.notifier(oz::taskCacheProvider(filter));
        const qint64 longest = longestGuiBlockNs([&] {
            oz::test::waitForTask(cache.loadPage(0, oz::TaskStatus::revision), std::chrono::seconds(60));
        });
        longestNs = std::max(longestNs, longest);
        laneSize = bench.container.read(oz::taskCacheProvider(filter)).cachedTasks.find(oz::TaskStatus::revision)->size();
    }
    state.counters["lane tasks"] = double(laneSize);
    state.counters["longest block ms"] = double(longestNs) / 1e6;
}

// Realtime events applied by a live cache of 1,000 or 10,000 tasks in 18 lanes: each is a newer
// copy of one cached task in its own stage, the common event, applied and published.
void ApplyRealtimeEvents(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const int tasks = int(state.range(0));
    const oz::TaskFilter filter = tasks == kTasks ? oz::TaskFilter{} : oz::TaskFilter{.projectId = QStringLiteral("small")};
    oz::TaskCacheNotifier &cache = bench.container.notifier(oz::taskCacheProvider(filter));
    for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
        oz::test::waitForTask(cache.loadPage(0, stage), std::chrono::seconds(60));
    std::vector<oz::TaskChangeEvent> events;
    events.reserve(kEvents);
    for (int e = 0; e < kEvents; ++e) {
        const auto stage = oz::TaskStatus(e % kStages);
        const int id = firstIdOf(stage, tasks) + (e / kStages) % lengthOf(stage, tasks);
        events.push_back(oz::TaskChangeEvent::fromJson(tk::Json{{"type", "updated"}, {"taskId", id}, {"task", benchTask(id, oz::nameOf(stage))},
                                                        {"timestamp", "2026-03-01T09:00:00Z"}}));
    }
    for (auto _ : state) {
        for (const oz::TaskChangeEvent &event : events)
            cache.onTaskChange(event);
    }
    state.counters["events/s"] = benchmark::Counter(double(kEvents), benchmark::Counter::kIsIterationInvariantRate);
    std::size_t cached = 0;
    for (const auto &entry : bench.container.read(oz::taskCacheProvider(filter)).cachedTasks.entries())
        cached += entry.lane->size();
    state.counters["cached tasks"] = double(cached);
}

// Events that each replace one task of a 100-task lane, while the other lanes hold 1,000 or
// 10,000 tasks: an event's cost depends on its own lane, not on the rest of the cache.
void ApplyEventsToOneLane(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const int others = int(state.range(0));
    const oz::TaskFilter filter{.projectId = QStringLiteral("onelane-") + QString::number(others)};
    oz::TaskCacheNotifier &cache = bench.container.notifier(oz::taskCacheProvider(filter));
    for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
        oz::test::waitForTask(cache.loadPage(0, stage), std::chrono::seconds(60));
    std::vector<oz::TaskChangeEvent> events;
    events.reserve(kEvents);
    for (int e = 0; e < kEvents; ++e) {
        const int id = oneLaneFirstId(kEventLane, others) + e % kOneLane;
        events.push_back(oz::TaskChangeEvent::fromJson(tk::Json{{"type", "updated"}, {"taskId", id}, {"task", benchTask(id, oz::nameOf(kEventLane))},
                                                        {"timestamp", "2026-03-01T09:00:00Z"}}));
    }
    for (auto _ : state) {
        for (const oz::TaskChangeEvent &event : events)
            cache.onTaskChange(event);
    }
    state.counters["events/s"] = benchmark::Counter(double(kEvents), benchmark::Counter::kIsIterationInvariantRate);
    std::size_t cached = 0;
    for (const auto &entry : bench.container.read(oz::taskCacheProvider(filter)).cachedTasks.entries())
        cached += entry.lane->size();
    state.counters["cached tasks"] = double(cached);
}

} // namespace

BENCHMARK(LoadPageOfALoadedPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadALaneForDisplay)->Unit(benchmark::kMicrosecond);
BENCHMARK(PublishOneTasksChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeStateCopyOfTenThousandTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(TenThousandTaskReplyBlocksTheGuiThread)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ApplyRealtimeEvents)->Arg(kSmall)->Arg(kTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyEventsToOneLane)->Arg(kSmall)->Arg(kTasks)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    tk::setUpProcess(); // as the program starts, so the tasks are made and freed at its cost
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("ozmira.taskcache.debug=false")); // one line per event otherwise
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_loaded.reset();
    return 0;
}
