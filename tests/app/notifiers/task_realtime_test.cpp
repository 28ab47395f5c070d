/*
 * Checks how pushed change events move the task caches, the project counters and the task list
 * together, first with events emitted straight into the feed and then with events sent over a
 * socket. The holders in a container share one feed, so a single event is heard by several caches
 * and by the project holder, and a project's counter must still move only once. Events are applied
 * in a later turn of the event loop, so the tests wait for a visible effect, and some then run
 * until idle to catch an extra one. Starting counts come from the scripted HTTP server and must be
 * in before an event can be checked against them.
 */
#include "notifiers/project_notifier.h"
#include "notifiers/task_cache_notifier.h"
#include "notifiers/task_event_feed.h"
#include "providers/project_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "core/api/websocket_clients/task_web_socket_client.h"

#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QString kTaskCountsPath = QStringLiteral("/tasks/v2/counts");

tk::Json projectJson(const std::string &id, int tasksCount)
{
    return {{"id", id},           {"name", "Shop front " + id}, {"status", "Pending"},      {"priority", 0},
            {"color", "#2563EB"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasksCount", tasksCount}};
}

// taskId is copied from the task so that the two cannot disagree; changes defaults to an empty
// object, not to null.
tk::Json changeJson(const char *type, const tk::Json &task, tk::Json changes = tk::Json::object())
{
    return {{"type", type}, {"taskId", task["id"]}, {"task", task}, {"changes", changes}, {"timestamp", "2026-03-01T09:00:00Z"}};
}

// The session's task and project holders over a loopback server, fed by a feed the test
// pushes events into, as the realtime client would.
class TaskRealtimeTest : public testing::Test
{
protected:
    // The counts and lane routes read their member at the time of each request, so a test can
    // assign countsReply halfway and the next request gets the new one. The projects reply is
    // fixed: p1 with 5 tasks and p2 with 1.
    TaskRealtimeTest()
    {
        fixture.server.route("GET", kTaskCountsPath, [this](const RecordedRequest &) { return countsReply; });
        fixture.server.route("GET", QStringLiteral("/tasks/v2/cached"), [this](const RecordedRequest &) { return laneReply; });
        fixture.server.route("GET", QStringLiteral("/projects"),
                             ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", 5), projectJson("p2", 1)}))));
    }

    // Waits for the first counts so that a later event adds to known numbers instead of racing
    // with the reply. The check is an EXPECT because ASSERT returns without a value and cannot be
    // used in a function that returns a reference.
    TaskCacheNotifier &settledCache(const TaskFilter &filter = {})
    {
        TaskCacheNotifier &cache = container.notifier(taskCacheProvider(filter));
        EXPECT_TRUE(oz::test::waitUntil([&] { return !container.read(taskCacheProvider(filter)).isLoadingCounts; }, 5000));
        return cache;
    }
    const FilteredTaskCacheState &cacheState(const TaskFilter &filter = {}) { return container.read(taskCacheProvider(filter)); }
    ProjectNotifier &projects() { return container.notifier(projectNotifierProvider); }
    const ProjectState &projectState() { return container.read(projectNotifierProvider); }

    // The signal goes out at once, but the holders apply the event in a later turn of the loop, so
    // the caller has to wait for the effect.
    void push(const tk::Json &payload) { emit feed->taskChanges(TaskChangeEvent::fromJson(payload)); }
    [[nodiscard]] int requestsTo(const QString &path) const
    {
        return int(std::ranges::count_if(fixture.server.requests(), [&path](const RecordedRequest &request) { return request.path == path; }));
    }

    TransportFixture fixture;
    // p1 starts with 2 pending and 1 printing; the counts expected after an event are one away
    // from these.
    ScriptedReply countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"printing":{"p1":1}})");
    ScriptedReply laneReply = ScriptedReply::json(200, tasksReply(1, 2));
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(feed)}};
};

TEST_F(TaskRealtimeTest, ThreeLiveCachesCountAProjectsNewTaskOnce)
{
    waitForTask(projects().load());
    const std::vector<TaskFilter> filters{{}, {.projectId = QStringLiteral("p1")}, {.projectId = QStringLiteral("p2")}};
    for (const TaskFilter &filter : filters)
        settledCache(filter);
    (void)container.notifier(taskNotifierProvider);

    push(changeJson("created", taskJson(9, "pending", "p1")));
    // Waits for any value other than 5, not for 6, and then drains the loop: if each of the three
    // caches raised the counter it would end at 8, and a wait for 6 could stop on the way there.
    ASSERT_TRUE(oz::test::waitUntil([&] { return projectState().projectById(QStringLiteral("p1"))->tasksCount != 5; }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(projectState().projectById(QStringLiteral("p1"))->tasksCount, 6);
    EXPECT_EQ(container.read(projectByIdProvider(QStringLiteral("p2")))->tasksCount, 1);
    // Even the cache filtered to p2 takes the p1 count from 2 to 3, so these counts are not
    // narrowed by the filter.
    for (const TaskFilter &filter : filters)
        EXPECT_EQ(cacheState(filter).countOf(TaskStatus::pending, QStringLiteral("p1")), 3);
    EXPECT_EQ(container.read(taskNotifierProvider).taskById(9)->id(), 9);
}

TEST_F(TaskRealtimeTest, AnUncachedStageChangeWithoutItsPreviousStageEmptiesTheLaneAndRealignsOnce)
{
    TaskCacheNotifier &cache = settledCache();
    waitForTask(cache.loadPage(0, TaskStatus::printing));
    const int countRequests = requestsTo(kTaskCountsPath);
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"printing":{"p1":2}})");
    // Task 9 is not cached and the event names only its new stage, so there is no telling which
    // count to lower. The cache has to drop the printing lane and ask the server for the counts
    // again.
    push(changeJson("updated", taskJson(9, "printing"), {{"status", {{"new", "printing"}}}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !cacheState().cachedTasks.find(TaskStatus::printing)->isLoaded(); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return cacheState().countOf(TaskStatus::printing, QStringLiteral("p1")) == 2; }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo(kTaskCountsPath), countRequests + 1);
}

TEST_F(TaskRealtimeTest, AnUncachedStageChangeWithItsPreviousStageMovesOneCount)
{
    settledCache();
    const int countRequests = requestsTo(kTaskCountsPath);
    // With previousStatus given the move is worked out locally: pending 2 - 1 = 1 and printing 1 +
    // 1 = 2, with no new request for counts.
    push(changeJson("updated", taskJson(9, "printing"), {{"status", {{"new", "printing"}}}, {"previousStatus", "pending"}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return cacheState().countOf(TaskStatus::printing, QStringLiteral("p1")) == 2; }, 5000));
    EXPECT_EQ(cacheState().countOf(TaskStatus::pending, QStringLiteral("p1")), 1);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(requestsTo(kTaskCountsPath), countRequests);
}

// Events heard in one turn of the event loop reach the views as one new state, each applied
// in the order heard: the later of two changes of a task wins.
TEST_F(TaskRealtimeTest, ABurstHeardInOneTurnIsOneStateWithEveryChangeInOrder)
{
    TaskCacheNotifier &cache = settledCache();
    waitForTask(cache.loadPage(0, TaskStatus::pending));
    // The lane load has to settle before the listener is added, or its states could be recorded as
    // well.
    ASSERT_TRUE(runUntilIdle());
    // Holds one entry for each state heard, made of the pending lane's names in row order, so its
    // size is the number of states.
    std::vector<std::vector<QString>> published;
    QObject watcher;
    container.ref().listen(taskCacheProvider(TaskFilter{}), &watcher, [&published](const FilteredTaskCacheState &, const FilteredTaskCacheState &next) {
        std::vector<QString> names;
        for (const TaskRow &task : next.cachedTasks.find(TaskStatus::pending)->rows())
            names.push_back(task->name);
        published.push_back(std::move(names));
    });
    const auto renamed = [](int id, const char *name) { return changeJson("updated", withFields(taskJson(id), {{"name", name}})); };
    // Task 1 is renamed twice, with task 2 in between. One state must come out, with Window in
    // place of Banner and Decal kept.
    push(renamed(1, "Banner"));
    push(renamed(2, "Decal"));
    push(renamed(1, "Window"));
    EXPECT_TRUE(published.empty()) << "nothing applies before the turn ends";
    ASSERT_TRUE(oz::test::waitUntil([&published] { return !published.empty(); }, 5000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(published, (std::vector<std::vector<QString>>{{QStringLiteral("Window"), QStringLiteral("Decal")}}));

    // A burst split over two turns is two states, the second over the first.
    push(renamed(2, "Sign"));
    // Waiting here ends the turn; without it Sign and Board would be gathered into one state.
    ASSERT_TRUE(oz::test::waitUntil([&published] { return published.size() == 2; }, 5000));
    push(renamed(1, "Board"));
    ASSERT_TRUE(oz::test::waitUntil([&published] { return published.size() == 3; }, 5000));
    EXPECT_EQ(published.back(), (std::vector<QString>{QStringLiteral("Board"), QStringLiteral("Sign")}));
}

TEST_F(TaskRealtimeTest, ProjectEventsReachTheProjectHolder)
{
    waitForTask(projects().load());
    push({{"type", "new_project"}, {"project", projectJson("p3", 0)}, {"timestamp", "2026-03-01T09:00:00Z"}});
    push({{"type", "project_deleted"}, {"project", projectJson("p2", 0)}, {"timestamp", "2026-03-01T09:00:00Z"}});
    // The deletion was pushed last, so once p2 is gone the new p3 has been handled as well.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !projectState().projectById(QStringLiteral("p2")); }, 5000));
    std::vector<QString> ids;
    for (const ProjectRow &project : projectState().projects)
        ids.push_back(project->id());
    EXPECT_EQ(ids, (std::vector<QString>{"p1", "p3"}));
}

TEST_F(TaskRealtimeTest, ACompletionRaisesTheCompletedCounterOnce)
{
    waitForTask(projects().load());
    settledCache();
    push(changeJson("updated", taskJson(1, "completed"), {{"status", {{"new", "completed"}}}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return projectState().projectById(QStringLiteral("p1"))->tasksCompletedCount == 1; }, 5000));
    // Deleting a completed task takes it off the total, from 5 to 4, but the completed counter
    // keeps its 1.
    push(changeJson("deleted", taskJson(1, "completed")));
    ASSERT_TRUE(oz::test::waitUntil([&] { return projectState().projectById(QStringLiteral("p1"))->tasksCount == 4; }, 5000));
    EXPECT_EQ(projectState().projectById(QStringLiteral("p1"))->tasksCompletedCount, 1);
}

TEST_F(TaskRealtimeTest, ACreatedProjectIsUpcomingUnlessItsProductionStartedBeforeToday)
{
    const tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    struct Case {
        const char *name;
        std::optional<DateTime> start;
        bool upcoming;
    };
    // The limit is today's midnight, not the present hour: 8:00 has already passed at the fixed
    // time of 9:00 and is still upcoming, while midnight itself is not. A project without a start
    // is upcoming too.
    const std::vector<Case> cases{
        {"no_start", std::nullopt, true},
        {"yesterday", DateTime::local({.year = 2026, .month = 2, .day = 28, .hour = 10}), false},
        {"today_at_midnight", DateTime::local({.year = 2026, .month = 3, .day = 1}), false},
        {"later_today", DateTime::local({.year = 2026, .month = 3, .day = 1, .hour = 8}), true},
        {"tomorrow", DateTime::local({.year = 2026, .month = 3, .day = 2}), true},
    };
    int created = 0;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const std::string id = "new-" + std::to_string(++created);
        fixture.server.enqueue(ScriptedReply::json(201, bodyOf({{"id", id}})));
        // The cases share one holder and its list grows from row to row, so only the difference is
        // compared.
        const std::size_t before = projectState().upcomingProjects.size();
        waitForTask(projects().create(Project::create({.estimatedProductionStart = row.start, .name = QStringLiteral("Fit-out")})));
        EXPECT_EQ(projectState().upcomingProjects.size(), before + (row.upcoming ? 1 : 0));
        EXPECT_EQ(projectState().recentProjectIds.front(), QString::fromStdString(id));
        EXPECT_TRUE(projectState().projects.empty());
    }
}

TEST_F(TaskRealtimeTest, AFailedProjectDeleteGoesOnAndClearsItsMark)
{
    waitForTask(projects().load());
    fixture.server.route("DELETE", QStringLiteral("/projects/p1"), ScriptedReply::json(500, "{}"));
    // The failure reaches the caller and the mark is taken off again, so p1 does not go on looking
    // as if it were being deleted.
    EXPECT_EQ(failureOf(projects().requestDeletion(QStringLiteral("p1"))), ProjectRepo::kDeleteFailed);
    EXPECT_FALSE(projectState().isBeingDeleted(QStringLiteral("p1")));

    fixture.server.route("DELETE", QStringLiteral("/projects/p2"), ScriptedReply::json(200, "{}"));
    waitForTask(projects().requestDeletion(QStringLiteral("p2")));
    // After an accepted request the mark stays until the project_deleted event arrives; the reply
    // alone does not clear it.
    EXPECT_TRUE(projectState().isBeingDeleted(QStringLiteral("p2")));
    push({{"type", "project_deleted"}, {"project", projectJson("p2", 0)}, {"timestamp", "2026-03-01T09:00:00Z"}});
    ASSERT_TRUE(oz::test::waitUntil([&] { return !projectState().isBeingDeleted(QStringLiteral("p2")); }, 5000));
    EXPECT_EQ(projectState().projectById(QStringLiteral("p2")), nullptr);
}

// Adds an HTTP server to the socket peer of the base class, since the counts come over HTTP and
// the events over the socket.
class TaskRealtimeEndToEndTest : public RealtimeClientTest
{
protected:
    TransportFixture fixture;
};

TEST_F(TaskRealtimeEndToEndTest, AnEventFromTheServerReachesTheCache)
{
    fixture.server.route("GET", kTaskCountsPath, ScriptedReply::json(200, R"({"pending":{"p1":2}})"));
    auto client = std::make_shared<TaskWebSocketClient>(baseUrl(), &sessionToken, quickReconnection());
    auto feed = std::make_shared<TaskEventFeed>(client);
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(feed)}};
    (void)container.notifier(taskCacheProvider(TaskFilter{}));
    oz::test::waitForTask(client->connect());
    serverSaysConnected(QStringLiteral("/tasks"));
    // The return type is spelled out so that each call gives a reference to the current state;
    // plain deduction would return a copy.
    const auto &state = [&]() -> const FilteredTaskCacheState & { return container.read(taskCacheProvider(TaskFilter{})); };
    // Both waits come before the event: the connection has to be up for it to arrive, and the
    // counts have to be in for 2 + 1 to make 3.
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().connectionStatus == ConnectionStatus::connected; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !state().isLoadingCounts; }, 5000));

    ASSERT_TRUE(m_peer->emitEvent("/tasks", "task:changed", tk::Json::array({changeJson("created", taskJson(9, "pending", "p1"))})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().countOf(TaskStatus::pending, QStringLiteral("p1")) == 3; }, 5000));
    client->dispose();
}

TEST_F(TaskRealtimeEndToEndTest, OneEventFromTheServerMovesAProjectsCounterOnceWithThreeCachesLive)
{
    fixture.server.route("GET", kTaskCountsPath, ScriptedReply::json(200, R"({"pending":{"p1":2}})"));
    fixture.server.route("GET", QStringLiteral("/projects"),
                         ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", 5), projectJson("p2", 1)}))));
    auto client = std::make_shared<TaskWebSocketClient>(baseUrl(), &sessionToken, quickReconnection());
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>(client))}};
    waitForTask(container.notifier(projectNotifierProvider).load());
    const std::vector<TaskFilter> filters{{}, {.projectId = QStringLiteral("p1")}, {.projectId = QStringLiteral("p2")}};
    // The caches are created before the connection opens, so all three exist when the first event
    // comes.
    for (const TaskFilter &filter : filters)
        (void)container.notifier(taskCacheProvider(filter));
    oz::test::waitForTask(client->connect());
    serverSaysConnected(QStringLiteral("/tasks"));
    const auto p1 = [&] { return container.read(projectByIdProvider(QStringLiteral("p1"))); };
    for (const TaskFilter &filter : filters)
        ASSERT_TRUE(oz::test::waitUntil([&] { return !container.read(taskCacheProvider(filter)).isLoadingCounts; }, 5000));

    ASSERT_TRUE(m_peer->emitEvent("/tasks", "task:changed", tk::Json::array({changeJson("created", taskJson(9, "pending", "p1"))})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return p1()->tasksCount != 5; }, 5000));
    // A later event tells when every listener has had the first one.
    ASSERT_TRUE(m_peer->emitEvent("/tasks", "task:changed",
                                  tk::Json::array({changeJson("updated", taskJson(1, "completed", "p2"), {{"status", "completed"}})})));
    // The second event goes to p2 so that p1's counters are left alone. Its status change is plain
    // text here, not an object with "new", and counts as a completion all the same.
    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(projectByIdProvider(QStringLiteral("p2")))->tasksCompletedCount == 1; }, 5000));
    // One event gives 5 + 1 = 6; a raise by each of the three caches would have given 8 by now.
    EXPECT_EQ(p1()->tasksCount, 6);
    for (const TaskFilter &filter : filters)
        EXPECT_EQ(container.read(taskCacheProvider(filter)).countOf(TaskStatus::pending, QStringLiteral("p1")), 3);
    client->dispose();
}

} // namespace
} // namespace oz::test
