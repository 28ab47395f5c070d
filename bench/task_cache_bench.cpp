// One paged task cache holding 10,000 tasks in 18 lanes, loaded from a loopback server:
// realtime events end to end, from the real socket.io peer through the task client and its feed
// into the cache, in CPU time per event beside the npm socket.io client doing the same work
// (bench/npm_task_client.js, run in turns with ours), the cost of asking for a loaded position, of reading a lane for display, of publishing one
// task's change, how long a 10,000-task reply blocks the GUI thread, the rate of realtime
// events at 1,000 and 10,000 cached tasks, the GETs per lane page of a board opening over an
// empty cache, and the rate of events into one lane of 100 tasks
// while the other 17 lanes hold 1,000 or 10,000 (which should not change it). The reference
// figure is the whole-state copy of a plain vector of 10,000 tasks.
#include "core/api/websocket_clients/task_web_socket_client.h"
#include "change_events/task_change_event.h"
#include "notifiers/task_cache_notifier.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include "bench/counted_allocations.h"
#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"
#include "bench/loopback_api.h"

#include <toolkit/async/process_setup.h>
#include <toolkit/state/provider_container.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>

namespace {

constexpr int kTasks = 10'000;
constexpr int kStages = 18;
constexpr int kPerLane = (kTasks + kStages - 1) / kStages;
constexpr int kSmall = 1'000;
constexpr int kEvents = 10'000;
constexpr int kOneLane = 100;
constexpr auto kEventLane = oz::TaskStatus::printing;
constexpr int kEndToEndEvents = 20'000;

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
        pointApiAt(server.baseUrl(), assets);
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

// The process's CPU time, all its threads, in microseconds.
double processCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

QCoro::Task<QString> peerToken()
{
    co_return QStringLiteral("valid-token");
}

// The tree the socket.io peer and the npm client come from: OZ_SOURCE_DIR, or the folder the
// benchmark runs in.
QString sourceRoot()
{
    const QString source = qEnvironmentVariable("OZ_SOURCE_DIR");
    return source.isEmpty() ? QDir::currentPath() : source;
}

// Every cached task once, the lanes taken in turn: what the peer's bursts update.
tk::Json burstTasks()
{
    tk::Json tasks = tk::Json::array();
    for (int e = 0; e < kTasks; ++e) {
        const auto stage = oz::TaskStatus(e % kStages);
        tasks.push_back(benchTask(firstIdOf(stage, kTasks) + (e / kStages) % lengthOf(stage, kTasks), oz::nameOf(stage)));
    }
    return tasks;
}

// One burst into the npm client, a fresh process that first loads the lanes from the same
// server: its CPU time per event, or a negative value when it failed.
double npmClientMicrosPerEvent(LoadedCache &bench, oz::test::SocketIoPeer &peer, const tk::Json &tasks)
{
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), sourceRoot() + QStringLiteral("/tests/peers/socketio/node_modules"));
    node.setProcessEnvironment(environment);
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    std::optional<tk::Json> done;
    bool connected = false;
    LoopWait wait;
    QObject::connect(&node, &QProcess::readyReadStandardOutput, [&] {
        while (node.canReadLine()) {
            const tk::Json line = tk::Json::parse(node.readLine().toStdString(), nullptr, false);
            if (line.is_object() && line.value("type", "") == "connected")
                connected = true;
            else if (line.is_object() && line.value("type", "") == "done")
                done = line;
        }
        wait.check();
    });
    QObject::connect(&node, &QProcess::finished, [&] { wait.check(); });
    node.start(QStringLiteral("node"),
               {sourceRoot() + QStringLiteral("/bench/npm_task_client.js"), QStringLiteral("--http"), bench.server.baseUrl().toString(),
                QStringLiteral("--socket"), peer.url(QStringLiteral("/tasks-npm")).toString(), QStringLiteral("--token"),
                QStringLiteral("valid-token"), QStringLiteral("--events"), QString::number(kEndToEndEvents)});
    const auto gone = [&] { return node.state() == QProcess::NotRunning; };
    if (!wait.until([&] { return connected || gone(); }, std::chrono::seconds(60)) || !connected)
        return -1;
    peer.post({{"cmd", "burst"}, {"nsp", "/tasks-npm"}, {"event", "task:changed"}, {"count", kEndToEndEvents}, {"tasks", tasks}});
    if (!wait.until([&] { return done.has_value() || gone(); }, std::chrono::seconds(120)) || !done)
        return -1;
    node.waitForFinished(5000);
    return done->at("cpuMicros").get<double>() / double(done->at("events").get<int>());
}

// Realtime events end to end into the loaded cache of 10,000 tasks: the peer pushes
// kEndToEndEvents updates of cached tasks, each carrying the task whole, to the task client,
// whose change stream the cache's feed carries; then the same burst to the npm client. Each
// side's CPU time (all its threads) from its first event to the last one applied, per event.
void RealtimeEventsEndToEnd(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    oz::test::SocketIoPeer peer;
    if (!peer.start()) {
        state.SkipWithError(qPrintable(peer.error()));
        return;
    }
    oz::TaskWebSocketClient client(peer.url().toString(), &peerToken);
    QObject::connect(&client, &oz::TaskWebSocketClient::taskChanges, bench.feed.get(), &oz::TaskEventFeed::taskChanges);
    LoopWait wait;
    int decoded = 0;
    int applied = 0;
    double firstEventCpu = 0;
    QObject::connect(&client, &oz::TaskWebSocketClient::taskChanges, [&] {
        if (decoded++ == 0)
            firstEventCpu = processCpuMicros();
    });
    // Queued after the cache's own slot, which the feed's first listener connected: once this has
    // heard an event, the cache has applied it.
    QObject context;
    QObject::connect(bench.feed.get(), &oz::TaskEventFeed::taskChanges, &context, [&] {
        ++applied;
        wait.check();
    }, Qt::QueuedConnection);
    oz::test::waitForTask(client.connect());
    if (!peer.waitFor(oz::test::SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}}), std::chrono::seconds(10))) {
        state.SkipWithError("the task client did not connect");
        return;
    }
    const tk::Json tasks = burstTasks();
    double ours = 0;
    double npm = 0;
    double rate = 0;
    for (auto _ : state) {
        decoded = applied = 0;
        const auto started = std::chrono::steady_clock::now();
        peer.post({{"cmd", "burst"}, {"nsp", "/tasks"}, {"event", "task:changed"}, {"count", kEndToEndEvents}, {"tasks", tasks}});
        if (!wait.until([&] { return applied == kEndToEndEvents; }, std::chrono::seconds(120))) {
            state.SkipWithError("not every event arrived");
            return;
        }
        ours += (processCpuMicros() - firstEventCpu) / double(kEndToEndEvents);
        rate += double(kEndToEndEvents) / std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double theirs = npmClientMicrosPerEvent(bench, peer, tasks);
        if (theirs < 0) {
            state.SkipWithError("the npm client failed (is socket.io-client installed? run scripts/bootstrap)");
            return;
        }
        npm += theirs;
    }
    const double runs = double(state.iterations());
    state.counters["CPU us/event"] = ours / runs;
    state.counters["npm client CPU us/event"] = npm / runs;
    state.counters["ratio"] = ours / npm;
    state.counters["events/s (wall)"] = rate / runs;
    std::size_t cached = 0;
    for (const auto &entry : bench.state().cachedTasks.entries())
        cached += entry.lane->size();
    state.counters["cached tasks"] = double(cached);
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

// A board opening over a cache not loaded yet: each of the 18 lanes lays out the 50 cards of
// its first page and every card asks for its page before any reply is in. The figure is the
// GETs sent per lane page (yardstick: one), and the time until all 18 lanes of 10,000 tasks
// are in.
void LanePagesAskedAsABoardOpens(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    double gets = 0, pages = 0;
    int round = 0;
    for (auto _ : state) {
        const oz::TaskFilter filter{.projectId = QStringLiteral("opening-%1").arg(round++)};
        oz::TaskCacheNotifier &cache = bench.container.notifier(oz::taskCacheProvider(filter));
        const int before = bench.server.requestCount();
        std::vector<QCoro::Task<>> asks;
        for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
            for (int position = 0; position < oz::TaskCacheNotifier::kPageSize; ++position)
                asks.push_back(cache.loadPage(position, stage));
        for (QCoro::Task<> &ask : asks)
            oz::test::waitForTask(std::move(ask), std::chrono::seconds(60));
        // The counts the new cache loads first are one request more.
        if (!oz::test::waitUntil([&] { return !bench.container.read(oz::taskCacheProvider(filter)).isLoadingCounts; }, 5000)) {
            state.SkipWithError("the counts never loaded");
            return;
        }
        gets += double(bench.server.requestCount() - before - 1);
        pages += kStages;
    }
    state.counters["GETs per lane page"] = gets / pages;
    state.counters["yardstick GETs per lane page"] = 1;
}

void ReadALaneForDisplay(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    const oz::TaskLane &lane = *bench.state().cachedTasks.find(oz::TaskStatus::designing);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench::g_allocations.load();
        qsizetype characters = 0;
        for (const oz::TaskRow &row : lane.rows())
            characters += row->name.size() + qsizetype(row->printSpecs.size());
        allocations += bench::g_allocations.load() - before;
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

// The same events heard in bursts of 1,000 in one turn of the event loop, as the feed hands
// them over: each burst applied in order and published once.
void ApplyRealtimeEventsInBursts(benchmark::State &state)
{
    LoadedCache &bench = loaded();
    oz::TaskCacheNotifier &cache = bench.container.notifier(oz::taskCacheProvider(oz::TaskFilter{}));
    for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
        oz::test::waitForTask(cache.loadPage(0, stage), std::chrono::seconds(60));
    constexpr int kBurst = 1'000;
    std::vector<std::vector<oz::TaskChangeEvent>> bursts(kEvents / kBurst);
    for (int e = 0; e < kEvents; ++e) {
        const auto stage = oz::TaskStatus(e % kStages);
        const int id = firstIdOf(stage, kTasks) + (e / kStages) % lengthOf(stage, kTasks);
        bursts[std::size_t(e / kBurst)].push_back(oz::TaskChangeEvent::fromJson(
            tk::Json{{"type", "updated"}, {"taskId", id}, {"task", benchTask(id, oz::nameOf(stage))}, {"timestamp", "2026-03-01T09:00:00Z"}}));
    }
    for (auto _ : state) {
        for (const std::vector<oz::TaskChangeEvent> &burst : bursts)
            cache.onTaskChanges(burst);
    }
    state.counters["events/s"] = benchmark::Counter(double(kEvents), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["aim events/s"] = 200'000;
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

// First, while the loaded cache is the only one listening to the feed.
BENCHMARK(ApplyRealtimeEventsInBursts)->Unit(benchmark::kMillisecond);
BENCHMARK(RealtimeEventsEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadPageOfALoadedPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanePagesAskedAsABoardOpens)->Unit(benchmark::kMillisecond)->Iterations(3);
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
