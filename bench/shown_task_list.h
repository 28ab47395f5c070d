#pragma once
// A task list view over a cache of many tasks spread evenly over the 18 stages, every lane
// loaded from a loopback server before the view is made, in a 1280 × 720 window with a
// navigator that toasts are bound to; its task feed is the bench's to drive, one event a loop
// turn.
#include "components/toast/app_toast.h"
#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_list_provider.h"
#include "providers/task_provider.h"
#include "screens/tasks/task_list_view.h"

#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "bench/longest_gui_block.h"
#include "bench/loop_wait.h"
#include "bench/loopback_api.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string>
#include <string_view>

inline constexpr int kBenchStages = 18;

inline tk::Json benchTask(int id, std::string_view status)
{
    return {{"id", id},
            {"name", "Window graphics " + std::to_string(id)},
            {"description", "Printed vinyl, laminated"},
            {"workActivityLogs", tk::Json::array()},
            {"status", status},
            {"assignees", tk::Json::array()},
            {"project", {{"id", "project-" + std::to_string(id % 200)}}},
            {"createdAt", "2026-02-20T09:00:00.000Z"},
            {"messageCount", id % 5},
            {"printSpecs", tk::Json::array({{{"id", id}, {"taskId", id}, {"ref", "WG-" + std::to_string(id)}, {"size", "120×80 cm"}, {"quantity", 2}}})}};
}

struct ShownTaskList {
    // With `announcements` off the view toasts no realtime change, as with the notices switched off.
    ShownTaskList(int count, oz::TaskModeBodies modeBodies, bool announcements = true)
        : taskCount(count), perLane((count + kBenchStages - 1) / kBenchStages), bodies(std::move(modeBodies)),
          container({oz::taskEventFeedProvider.overrideWithValue(feed),
                     oz::taskUpdateNoticesOnProvider.overrideWithValue([announcements] { return announcements; })})
    {
        pointApiAt(server.baseUrl(), assets);
        server.route("GET", QStringLiteral("/tasks/v2/counts"), oz::test::ScriptedReply::json(200, countsReply()));
        server.route("GET", QStringLiteral("/tasks/v2/cached"), [this](const oz::test::RecordedRequest &request) {
            const QString stageName = request.query.section(QStringLiteral("status="), 1);
            return oz::test::ScriptedReply::json(200, laneReply(oz::enumFromName<oz::TaskStatus>(stageName.toStdString()).value()));
        });
        serverThread.start();
        server.moveToThread(&serverThread);
        for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
            oz::test::waitForTask(container.notifier(oz::taskCacheProvider(oz::TaskFilter{})).loadPage(0, stage), std::chrono::seconds(120));
        navigator = new tk::Navigator(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }, &window);
        oz::AppToast::init(key);
        window.resize(1280, 720);
        navigator->resize(1280, 720);
        window.show();
        // Painting does nothing until the window is exposed.
        while (!window.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    ~ShownTaskList()
    {
        delete navigator;
        QMetaObject::invokeMethod(&server, [this] { server.moveToThread(QCoreApplication::instance()->thread()); }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }

    // A new view on top of the navigator, shown at once.
    oz::TaskListView *open()
    {
        auto *view = new oz::TaskListView(container.ref(), {}, bodies, oz::ScreenTheme{});
        (void)navigator->push(view, QStringLiteral("/tasks"));
        return view;
    }

    // `count` events on the first `distinct` tasks of the printing lane, told again that they print.
    [[nodiscard]] std::vector<oz::TaskChangeEvent> burstOnPrinting(int count, int distinct) const
    {
        std::vector<oz::TaskChangeEvent> events;
        events.reserve(std::size_t(count));
        for (int e = 0; e < count; ++e) {
            const int id = firstOf(oz::TaskStatus::printing) + e % distinct;
            events.push_back(oz::TaskChangeEvent::fromJson(
                tk::Json{{"type", "status_changed"}, {"taskId", id}, {"task", benchTask(id, "printing")}, {"timestamp", "2026-03-01T09:00:00Z"}}));
        }
        return events;
    }

    // Hears the events through the feed one a loop turn, as the socket's frames arrive; the
    // longest the GUI thread was blocked meanwhile, in nanoseconds.
    qint64 hearOneATurn(const std::vector<oz::TaskChangeEvent> &events)
    {
        return longestGuiBlockNs([&] {
            std::size_t delivered = 0;
            LoopWait wait;
            QTimer feeder;
            feeder.setInterval(0);
            QObject::connect(&feeder, &QTimer::timeout, [&] {
                emit feed->taskChanges(events[delivered++]);
                if (delivered == events.size())
                    feeder.stop();
                wait.check();
            });
            feeder.start();
            (void)wait.until([&] { return delivered == events.size(); }, std::chrono::seconds(60));
        });
    }

    // The first task of a stage's lane, and how many the lane holds.
    [[nodiscard]] int firstOf(oz::TaskStatus stage) const { return 1 + int(stage) * perLane; }
    [[nodiscard]] int laneSize(oz::TaskStatus stage) const { return std::clamp(taskCount - int(stage) * perLane, 0, perLane); }

    QByteArray laneReply(oz::TaskStatus stage) const
    {
        tk::Json lane = tk::Json::array();
        for (int id = firstOf(stage); id < firstOf(stage) + laneSize(stage); ++id)
            lane.push_back(benchTask(id, oz::nameOf(stage)));
        return QByteArray::fromStdString(tk::Json{{"tasks", lane}}.dump());
    }
    QByteArray countsReply() const
    {
        tk::Json counts = tk::Json::object();
        for (oz::TaskStatus stage : oz::enumValues<oz::TaskStatus>())
            counts[std::string(oz::nameOf(stage))] = {{"project-0", laneSize(stage)}};
        return QByteArray::fromStdString(counts.dump());
    }

    int taskCount;
    int perLane;
    oz::TaskModeBodies bodies;
    QTemporaryDir assets;
    QThread serverThread;
    oz::test::FakeServer server;
    oz::test::FakeHost host;
    std::shared_ptr<oz::TaskEventFeed> feed = std::make_shared<oz::TaskEventFeed>();
    tk::ProviderContainer container;
    tk::NavigatorKey key;
    QWidget window;
    tk::Navigator *navigator = nullptr;
};
