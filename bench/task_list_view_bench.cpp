// The task list view over a cache of 10,000 tasks in 18 lanes, loaded from a loopback server:
// how long a burst of 1,000 realtime events, heard through the task feed one a loop turn as the
// application hears them (the cache applies each, the view's announcement window sees each),
// blocks the GUI thread at most; that the burst renders neither the header nor the toolbar
// again, and how often the body was handed the cache in place. The body itself is left empty.
#include "components/toast/app_toast.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_list_provider.h"
#include "providers/task_provider.h"
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/task_list_view.h"
#include "screens/tasks/task_project_header.h"

#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"
#include "bench/loopback_api.h"

#include <toolkit/async/process_setup.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kTasks = 10'000;
constexpr int kStages = 18;
constexpr int kPerLane = (kTasks + kStages - 1) / kStages;
constexpr int kBurst = 1'000;
constexpr int kTasksInBurst = 25;

tk::Json benchTask(int id, std::string_view status)
{
    return {{"id", id},
            {"name", "Window graphics " + std::to_string(id)},
            {"description", "Printed vinyl, laminated"},
            {"workActivityLogs", tk::Json::array()},
            {"status", status},
            {"assignees", tk::Json::array()},
            {"project", {{"id", "project-" + std::to_string(id % 200)}}},
            {"createdAt", "2026-02-20T09:00:00.000Z"},
            {"printSpecs", tk::Json::array()}};
}

QByteArray laneReply(oz::TaskStatus stage)
{
    tk::Json tasks = tk::Json::array();
    const int first = int(stage) * kPerLane;
    for (int id = first; id < std::min(kTasks, first + kPerLane); ++id)
        tasks.push_back(benchTask(id + 1, oz::nameOf(stage)));
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

QByteArray countsReply()
{
    tk::Json counts = tk::Json::object();
    for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
        counts[std::string(oz::nameOf(stage))] = {{"project-0", std::min(kPerLane, kTasks - int(stage) * kPerLane)}};
    return QByteArray::fromStdString(counts.dump());
}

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

// The loopback server, the host channels, the session's container with the 10,000 tasks cached,
// and the view shown in a navigator that toasts are bound to.
struct ShownView {
    ShownView()
    {
        pointApiAt(server.baseUrl(), assets);
        server.route("GET", QStringLiteral("/tasks/v2/counts"), oz::test::ScriptedReply::json(200, countsReply()));
        server.route("GET", QStringLiteral("/tasks/v2/cached"), [](const oz::test::RecordedRequest &request) {
            const QString stageName = request.query.section(QStringLiteral("status="), 1);
            return oz::test::ScriptedReply::json(200, laneReply(oz::enumFromName<oz::TaskStatus>(stageName.toStdString()).value()));
        });
        serverThread.start();
        server.moveToThread(&serverThread);
        for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
            oz::test::waitForTask(container.notifier(oz::taskCacheProvider(oz::TaskFilter{})).loadPage(0, stage), std::chrono::seconds(60));
        navigator = new tk::Navigator(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }, &window);
        oz::AppToast::init(key);
        window.resize(1280, 720);
        navigator->resize(1280, 720);
        view = new oz::TaskListView(container.ref(), {}, {.table = emptyBody, .phoneList = emptyBody, .board = emptyBody}, oz::ScreenTheme{});
        (void)navigator->push(view, QStringLiteral("/tasks"));
        window.show();
        (void)oz::test::runUntilIdle(std::chrono::seconds(10));
    }
    ~ShownView()
    {
        delete navigator;
        QMetaObject::invokeMethod(&server, [this] { server.moveToThread(QCoreApplication::instance()->thread()); },
                                  Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }

    QTemporaryDir assets;
    QThread serverThread;
    oz::test::FakeServer server;
    oz::test::FakeHost host;
    std::shared_ptr<oz::TaskEventFeed> feed = std::make_shared<oz::TaskEventFeed>();
    tk::ProviderContainer container{{oz::taskEventFeedProvider.overrideWithValue(feed)}};
    tk::NavigatorKey key;
    QWidget window;
    tk::Navigator *navigator = nullptr;
    oz::TaskListView *view = nullptr;
};

std::unique_ptr<ShownView> g_shown;

void BurstOfRealtimeEventsThroughTheAnnouncementWindow(benchmark::State &state)
{
    if (!g_shown)
        g_shown = std::make_unique<ShownView>();
    ShownView &bench = *g_shown;
    std::vector<oz::TaskChangeEvent> events;
    events.reserve(kBurst);
    for (int e = 0; e < kBurst; ++e) {
        // Tasks of the printing lane, told again that they print.
        const int id = 1 + int(oz::TaskStatus::printing) * kPerLane + e % kTasksInBurst;
        events.push_back(oz::TaskChangeEvent::fromJson(tk::Json{{"type", "status_changed"}, {"taskId", id}, {"task", benchTask(id, "printing")},
                                                        {"timestamp", "2026-03-01T09:00:00Z"}}));
    }
    const int header = bench.view->header()->renders();
    const int toolbar = bench.view->toolbar()->renders();
    const int body = bench.view->bodyRenders();
    qint64 longestNs = 0;
    for (auto _ : state) {
        longestNs = std::max(longestNs, longestGuiBlockNs([&] {
            // One event a loop turn, as the socket's frames arrive.
            std::size_t delivered = 0;
            LoopWait wait;
            QTimer feeder;
            feeder.setInterval(0);
            QObject::connect(&feeder, &QTimer::timeout, [&] {
                emit bench.feed->taskChanges(events[delivered++]);
                if (delivered == events.size())
                    feeder.stop();
                wait.check();
            });
            feeder.start();
            (void)wait.until([&] { return delivered == events.size(); }, std::chrono::seconds(60));
        }));
    }
    state.counters["events"] = double(kBurst);
    state.counters["longest block per event ms"] = double(longestNs) / 1e6;
    state.counters["header and toolbar renders"] = double((bench.view->header()->renders() - header) + (bench.view->toolbar()->renders() - toolbar));
    state.counters["body renders"] = double(bench.view->bodyRenders() - body);
}

} // namespace

BENCHMARK(BurstOfRealtimeEventsThroughTheAnnouncementWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    tk::setUpProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The holders log each event they apply; a burst of them would time the console.
    QLoggingCategory::setFilterRules(QStringLiteral("ozmira.taskcache.debug=false\ndefault.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_shown.reset();
    return 0;
}
