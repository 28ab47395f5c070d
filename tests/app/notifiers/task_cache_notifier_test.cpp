/*
 * Runs the task cache notifier against a scripted HTTP server and a test-owned event feed. A
 * typical test sets a reply, calls the notifier or emits on the feed, waits for the result, then
 * compares the provider's state with the requests the server recorded. The counts and lane routes
 * look up the fixture's reply members when a request arrives, so assigning a member before an ask
 * changes what that ask gets. Several table-driven tests use the row's name as project id, which
 * gives each row a cache of its own with nothing loaded. Changes sent through the feed are waited
 * for before they are checked.
 */
#include "notifiers/task_cache_notifier.h"

#include "notifiers/task_event_feed.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/provider_container.h>

#include <QCoreApplication>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace oz::test {
namespace {

// Lanes of different stages share this path and differ in the query alone, so a count of requests
// to it covers fetches of any stage.
const QString kLanePath = QStringLiteral("/tasks/v2/cached");
const QString kCountsPath = QStringLiteral("/tasks/v2/counts");

// Members are destroyed in reverse order, so the container and its caches go first, before the
// feed, the replies and the server they were built over. Keep the container last when adding
// members.
class TaskCacheNotifierTest : public testing::Test
{
protected:
    // The routes have to stand before a test first touches the provider, because building a cache
    // sends its counts request at once. The handlers return a copy of the member as it is at that
    // moment, so a later assignment affects later requests.
    TaskCacheNotifierTest()
    {
        fixture.server.route("GET", kCountsPath, [this](const RecordedRequest &) { return countsReply; });
        fixture.server.route("GET", kLanePath, [this](const RecordedRequest &) { return laneReply; });
    }

    // Builds the cache on first use and afterwards returns the same notifier for an equal filter.
    TaskCacheNotifier &cache(const TaskFilter &filter = {}) { return container.notifier(taskCacheProvider(filter)); }
    // Returns a reference to the container's state. A test that compares before with after must
    // copy it first, as the ones with a `before` value do.
    const FilteredTaskCacheState &state(const TaskFilter &filter = {}) { return container.read(taskCacheProvider(filter)); }

    // Builds the cache and waits for its first counts load.
    TaskCacheNotifier &settledCache(const TaskFilter &filter = {})
    {
        // A new cache starts with its loading flag up, so the wait below cannot pass before the
        // first counts reply has been handled.
        TaskCacheNotifier &notifier = cache(filter);
        // EXPECT is needed here because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(oz::test::waitUntil([&] { return !state(filter).isLoadingCounts; }, 5000));
        return notifier;
    }

    // Counts from the start of the test, not from the last call. Tests that send several requests
    // therefore take a count beforehand and compare with that plus the expected number.
    [[nodiscard]] int requestsTo(const QString &path) const
    {
        return int(std::ranges::count_if(fixture.server.requests(), [&path](const RecordedRequest &request) { return request.path == path; }));
    }

    TransportFixture fixture;
    ScriptedReply countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    // The second argument is the number of tasks, so the default lane reply is a valid but empty
    // one.
    ScriptedReply laneReply = ScriptedReply::json(200, tasksReply(1, 0));
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    // The cache listens to the test's own feed, so an emit on it plays the part of a realtime
    // event.
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(feed)}};
};

TEST_F(TaskCacheNotifierTest, StartsLoadingItsCountsAndNothingElse)
{
    // This first read builds the cache, and the flag is already up before any reply can have
    // arrived.
    EXPECT_TRUE(state().isLoadingCounts);
    EXPECT_TRUE(state().cachedTasks.empty());
    settledCache();
    EXPECT_EQ(*state().totalCounts, (TaskCounts{{TaskStatus::pending, {{"p1", 2}}}}));
    EXPECT_EQ(requestsTo(kCountsPath), 1);
    // The total across all paths is also 1, which rules out a lane fetch or any other request
    // besides the counts.
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

TEST_F(TaskCacheNotifierTest, APositionAsksForItsPageOnceForAnUnloadedLane)
{
    struct Case {
        const char *name;
        int index;
        int firstPosition;
        TaskStatus stage;
    };
    // Pages are 50 positions long: 49 is still on the page that starts at 0, while 50 starts the
    // next. Each row takes another stage because the rows share one cache, and a lane that is
    // loaded would send nothing.
    const std::vector<Case> cases{{"last_of_page_0", 49, 0, TaskStatus::pending},
                                  {"first_of_page_0", 0, 0, TaskStatus::designing},
                                  {"first_of_page_1", 50, 50, TaskStatus::printing}};
    TaskCacheNotifier &notifier = settledCache();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TaskCacheNotifier::firstPositionOfPage(row.index), row.firstPosition);
        const int before = requestsTo(kLanePath);
        waitForTask(notifier.loadPage(row.index, row.stage));
        EXPECT_EQ(requestsTo(kLanePath), before + 1);
        // Without a project in the filter the query begins with the ampersand; with one it reads
        // like projectId=p1&status=pending, as a later test checks.
        EXPECT_EQ(fixture.server.requests().constLast().query, "&status=" + nameText(row.stage));
    }
}

TEST_F(TaskCacheNotifierTest, AReplyFillsTheLaneFromItsStartAndALoadedLaneIsNotFetchedAgain)
{
    struct Case {
        const char *name;
        int replySize;
    };
    // One reply is larger than a page of 50 and one smaller, to show that the lane takes the
    // reply's length and is not cut or padded to a page.
    for (const Case &row : {Case{"longer_than_a_page", 120}, Case{"shorter_than_a_page", 30}}) {
        SCOPED_TRACE(row.name);
        const TaskFilter filter{.projectId = QString::fromLatin1(row.name)};
        TaskCacheNotifier &notifier = settledCache(filter);
        laneReply = ScriptedReply::json(200, tasksReply(1, row.replySize));
        waitForTask(notifier.loadPage(0, TaskStatus::pending));
        const int requests = requestsTo(kLanePath);
        // Position 60 lies on the second page. The 120-row lane holds it and the 30-row lane ends
        // before it, yet neither sends a request, since loading is tracked for the lane as a
        // whole.
        waitForTask(notifier.loadPage(60, TaskStatus::pending));
        EXPECT_EQ(requestsTo(kLanePath), requests);

        const TaskLane *lane = state(filter).cachedTasks.find(TaskStatus::pending);
        // A null lane has to stop the test here, as the lines below dereference it.
        ASSERT_TRUE(lane);
        ASSERT_EQ(lane->size(), std::size_t(row.replySize));
        // A set drops repeated ids, so its size equals the reply's only if no task was stored
        // twice. With the last id equal to the size, 120 rows end at id 120.
        std::set<int> ids;
        for (const TaskRow &task : lane->rows())
            ids.insert(task->id());
        EXPECT_EQ(ids.size(), std::size_t(row.replySize));
        EXPECT_EQ(lane->rows().back()->id(), row.replySize);
    }
}

TEST_F(TaskCacheNotifierTest, AFailedLaneLoadGoesToTheCallerAndChangesNothing)
{
    TaskCacheNotifier &notifier = settledCache();
    laneReply = ScriptedReply::json(500, "down");
    // A copy, because state() refers to the live value and would otherwise be compared with
    // itself.
    const FilteredTaskCacheState before = state();
    // A lane's failure is thrown to whoever asked. The comparison below covers the whole state, so
    // the error field stays as it was too, unlike after a failed counts load.
    EXPECT_THROW(waitForTask(notifier.loadPage(0, TaskStatus::pending)), std::runtime_error);
    EXPECT_EQ(state(), before);
}

// Asks for a lane whose fetch is out send nothing and end with it, its failure included; an
// ask once it settled, after a failure too, fetches again.
TEST_F(TaskCacheNotifierTest, AsksWhileALanesFetchIsOutJoinItAndAnAskAfterAFailureAsksAgain)
{
    struct Case {
        const char *name;
        int status;
        bool loaded;
    };
    for (const Case &row : {Case{"answered", 200, true}, Case{"failed", 500, false}}) {
        SCOPED_TRACE(row.name);
        const TaskFilter filter{.projectId = QString::fromLatin1(row.name)};
        TaskCacheNotifier &notifier = settledCache(filter);
        laneReply = ScriptedReply::json(row.status, row.loaded ? tasksReply(1, 60) : QByteArray("down"));
        laneReply.delay = std::chrono::milliseconds(200);
        const int before = requestsTo(kLanePath);
        std::vector<QCoro::Task<>> asks;
        // Four different asks span two pages, 0 to 49 and 50 onwards, and position 0 is asked
        // twice. They still share one fetch because the fetch belongs to the lane, and the 200 ms
        // delay keeps it out while they are made.
        for (int index : {0, 1, 49, 50, 0})
            asks.push_back(notifier.loadPage(index, TaskStatus::pending));
        // Each ask is awaited by itself, so each must end with the fetch's own outcome: a normal
        // return for 200, an exception for 500.
        for (QCoro::Task<> &ask : asks) {
            if (row.loaded)
                waitForTask(std::move(ask));
            else
                EXPECT_ANY_THROW(waitForTask(std::move(ask)));
        }
        // Five asks add one request.
        EXPECT_EQ(requestsTo(kLanePath), before + 1);
        const TaskLane *lane = state(filter).cachedTasks.find(TaskStatus::pending);
        // After a failure the lane may be absent or present without being loaded; both count as
        // not loaded here.
        EXPECT_EQ(lane && lane->isLoaded(), row.loaded);

        // The server is back: a lane that failed is fetched again, a loaded one is not.
        laneReply = ScriptedReply::json(200, tasksReply(1, 60));
        waitForTask(notifier.loadPage(0, TaskStatus::pending));
        // The loaded row stays at the one request from before, and the failed row adds a second.
        EXPECT_EQ(requestsTo(kLanePath), before + (row.loaded ? 1 : 2));
        lane = state(filter).cachedTasks.find(TaskStatus::pending);
        ASSERT_TRUE(lane && lane->isLoaded());
        EXPECT_EQ(lane->size(), 60u);
    }
}

// A change the cache hears of while a lane's fetch is out may be missing from that fetch's
// reply: an ask after it sends its own, and the lane ends as the later reply has it.
TEST_F(TaskCacheNotifierTest, AnAskAfterAChangeWhileALanesFetchIsOutSendsItsOwn)
{
    // `change` is how the cache hears that its data moved on, run between the first and the second
    // ask.
    struct Case {
        const char *name;
        std::function<void(TaskCacheNotifier &)> change;
    };
    const std::vector<Case> cases{
        {"task_created", [](TaskCacheNotifier &notifier) {
             // Called directly and not through the feed, so the cache has heard of the change by
             // the time the second ask is made.
             notifier.onTaskChange(TaskChangeEvent::fromJson(tk::Json{
                 {"type", "created"}, {"taskId", 61}, {"task", taskJson(61)}, {"timestamp", "2026-03-01T09:00:00Z"}}));
         }},
        {"reload", [](TaskCacheNotifier &notifier) { tk::launch(&notifier, notifier.reloadShown()); }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const TaskFilter filter{.projectId = QString::fromLatin1(row.name)};
        TaskCacheNotifier &notifier = settledCache(filter);
        laneReply = ScriptedReply::json(200, tasksReply(1, 60));
        laneReply.delay = std::chrono::milliseconds(200);
        const int before = requestsTo(kLanePath);
        // Not awaited yet, so this fetch is still out when the change comes in.
        QCoro::Task<> first = notifier.loadPage(0, TaskStatus::pending);

        row.change(notifier);
        // One task more than the first reply, so a lane of 61 shows that the later reply won and a
        // lane of 60 that the earlier one did.
        laneReply = ScriptedReply::json(200, tasksReply(1, 61));
        laneReply.delay = std::chrono::milliseconds(200);
        QCoro::Task<> second = notifier.loadPage(0, TaskStatus::pending);
        QCoro::Task<> third = notifier.loadPage(0, TaskStatus::pending);
        waitForTask(std::move(first));
        waitForTask(std::move(second));
        waitForTask(std::move(third));
        EXPECT_EQ(requestsTo(kLanePath), before + 2) << "the third ask joins the second's fetch";
        // Polls because the reload row launches its work without awaiting it, and that work may
        // outlast the three asks.
        ASSERT_TRUE(oz::test::waitUntil([&] {
            const TaskLane *lane = state(filter).cachedTasks.find(TaskStatus::pending);
            return lane && lane->isLoaded() && lane->size() == 61u;
        }, 3000));
    }
}

TEST_F(TaskCacheNotifierTest, CountsSkipUnknownStagesAndAFailureBecomesTheError)
{
    // "archived" matches no stage the cache knows. Its 4 is left out without an error, and the
    // printing entries are kept.
    countsReply = ScriptedReply::json(200, R"({"archived":{"p1":4},"printing":{"p1":1,"p2":5}})");
    TaskCacheNotifier &notifier = settledCache();
    EXPECT_EQ(*state().totalCounts, (TaskCounts{{TaskStatus::printing, {{"p1", 1}, {"p2", 5}}}}));
    EXPECT_EQ(state().countOf(TaskStatus::printing, QStringLiteral("p2")), 5);
    EXPECT_EQ(state().error, std::nullopt);

    countsReply = ScriptedReply::json(500, R"({"error":"Counts are down"})");
    // Does not throw on the 500: a counts failure ends up in the state, as a fixed prefix followed
    // by the text of the reply's "error" field.
    waitForTask(notifier.fetchMetadataCounts());
    EXPECT_EQ(state().error, "Failed to load tasks: Counts are down");
    EXPECT_FALSE(state().isLoadingCounts);
}

TEST_F(TaskCacheNotifierTest, ACountsReloadKeepsTheConnectionStatus)
{
    TaskCacheNotifier &notifier = settledCache();
    emit feed->connectionStatus(ConnectionStatus::connected);
    // The status has to be in the state before the reload starts, or the check after it would
    // prove nothing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.connectionStatus() == ConnectionStatus::connected; }, 5000));
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":7}})");
    waitForTask(notifier.fetchMetadataCounts());
    // The reload must update the counts within the existing state; building a new state from the
    // reply would lose the status.
    EXPECT_EQ(state().connectionStatus, ConnectionStatus::connected);
    EXPECT_EQ(state().countOf(TaskStatus::pending, QStringLiteral("p1")), 7);
}

TEST_F(TaskCacheNotifierTest, TheDefaultCachesStatusIsSampledEveryHalfSecond)
{
    // A scope of its own, so that the sampling timer goes before the clock it runs on.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    // Shares the fixture's feed but has its own default cache, so emits below reach this one as
    // well.
    tk::ProviderContainer scope{{taskEventFeedProvider.overrideWithValue(feed)}};
    TaskCacheNotifier &notifier = scope.notifier(taskCacheProvider(TaskFilter{}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !scope.read(taskCacheProvider(TaskFilter{})).isLoadingCounts; }, 5000));
    const auto sampled = [&scope] { return scope.read(taskCacheConnectionStatusProvider); };
    // The first read starts the sampling, and until a tick has passed there is no value, whatever
    // the cache's own status is.
    EXPECT_TRUE(sampled().isLoading());
    emit feed->connectionStatus(ConnectionStatus::connected);
    ASSERT_TRUE(oz::test::waitUntil([&] { return notifier.connectionStatus() == ConnectionStatus::connected; }, 5000));
    clock.advance(std::chrono::milliseconds(499));
    // Lets a timer that is already due deliver, so the missing value at 499 ms means the tick has
    // not come, not that it is waiting in the event queue.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sampled().hasValue());
    // 499 + 1 makes the 500 ms period complete.
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(oz::test::waitUntil([&] { return sampled().hasValue(); }, 5000));
    EXPECT_EQ(*sampled().value(), ConnectionStatus::connected);
}

TEST_F(TaskCacheNotifierTest, AClientErrorBecomesTheErrorAndEndsTheCountsLoading)
{
    TaskCacheNotifier &notifier = settledCache();
    // A counts load left waiting by the client's failure ends when the error arrives.
    countsReply.delay = std::chrono::milliseconds(2000);
    // Held, not awaited: the 2000 ms delay leaves the load open while the error comes in through
    // the feed.
    auto counts = notifier.fetchMetadataCounts();
    ASSERT_TRUE(state().isLoadingCounts);
    emit feed->errors(QStringLiteral("Connection failed: refused"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().error.has_value(); }, 5000));
    EXPECT_EQ(state().error, "Connection failed: refused");
    // The flag drops while the counts reply is still on its way.
    EXPECT_FALSE(state().isLoadingCounts);
    // Awaited last so that the load does not outlive the test, and after the checks because its
    // reply may change the state again.
    waitForTask(std::move(counts));
}

TEST_F(TaskCacheNotifierTest, RealignEvictsOnlyTheLanesWhoseCountsChanged)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":1},"printing":{"p1":1}})");
    TaskCacheNotifier &notifier = settledCache();
    laneReply = ScriptedReply::json(200, tasksReply(1, 1));
    waitForTask(notifier.loadPage(0, TaskStatus::pending));
    laneReply = ScriptedReply::json(200, tasksReply(2, 1, "printing"));
    waitForTask(notifier.loadPage(0, TaskStatus::printing));

    // Pending goes from 1 to 2 and printing stays at 1, so the pending lane alone no longer
    // matches its count.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"printing":{"p1":1}})");
    waitForTask(notifier.realignCounts());
    // An evicted lane remains in the map and merely stops being loaded, so find still returns it
    // and the next loadPage would fetch it.
    EXPECT_FALSE(state().cachedTasks.find(TaskStatus::pending)->isLoaded());
    EXPECT_TRUE(state().cachedTasks.find(TaskStatus::printing)->isLoaded());
    EXPECT_EQ(state().countOf(TaskStatus::pending, QStringLiteral("p1")), 2);

    countsReply = ScriptedReply::json(500, R"({"error":"down"})");
    const FilteredTaskCacheState before = state();
    // A failed realign is silent: it does not throw and, unlike fetchMetadataCounts, leaves the
    // error field alone.
    waitForTask(notifier.realignCounts());
    EXPECT_EQ(state(), before);
}

TEST_F(TaskCacheNotifierTest, EqualFiltersShareOneCacheAndAnotherProjectHasItsOwn)
{
    // Two separate objects with equal fields, to show that caches are looked up by the filter's
    // value.
    const TaskFilter first{.projectId = QStringLiteral("p1")};
    const TaskFilter second{.projectId = QStringLiteral("p1")};
    const TaskFilter other{.projectId = QStringLiteral("p2")};
    EXPECT_EQ(&cache(first), &cache(second));
    EXPECT_NE(&cache(first), &cache(other));
    settledCache(first);
    laneReply = ScriptedReply::json(200, tasksReply(1, 3));
    waitForTask(cache(first).loadPage(0, TaskStatus::pending));
    EXPECT_EQ(fixture.server.requests().constLast().query, "projectId=p1&status=pending");
    EXPECT_EQ(state(second).cachedTasks.find(TaskStatus::pending)->size(), 3u);
    // This cache was built above, but the lane loaded through the other filter does not appear in
    // it.
    EXPECT_EQ(state(other).cachedTasks.find(TaskStatus::pending), nullptr);
}

TEST_F(TaskCacheNotifierTest, ATaskInNoLaneIsFetchedOnceAndJoinsNoLane)
{
    TaskCacheNotifier &notifier = settledCache();
    fixture.server.route("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(taskJson(7, "printing"))));
    // The fetched task is in printing, so if it were added to a lane or a count, this comparison
    // would show it.
    const FilteredTaskCacheState before = state();
    const TaskRow task = waitForTask(notifier.getTaskById(7));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->id(), 7);
    EXPECT_EQ(requestsTo(QStringLiteral("/tasks/7")), 1);
    EXPECT_EQ(state(), before);

    fixture.server.route("GET", QStringLiteral("/tasks/8"), ScriptedReply::json(204, ""));
    // A 204 without a body means the task is gone, and the lookup answers with a null row instead
    // of throwing.
    EXPECT_EQ(waitForTask(notifier.getTaskById(8)), nullptr);
}

TEST_F(TaskCacheNotifierTest, AFollowedTaskKeepsItsNewestCopyInALaneOrNotUntilItsLastFollowerGoes)
{
    TaskCacheNotifier &notifier = settledCache();
    const TaskRow seed = makeTaskRow(Task::fromJson(taskJson(7, "designing")));
    // The handle keeps the task followed for as long as it lives. Wrapping it in an optional lets
    // the test end each follow at a chosen point with reset().
    std::optional<TaskCacheNotifier::Follow> first = notifier.follow(7, seed);
    EXPECT_EQ(state().shownTask(7), seed) << "no lane holds it: the follower's copy";
    // A follower that brings no copy must not clear the one already held.
    std::optional<TaskCacheNotifier::Follow> second = notifier.follow(7, nullptr);
    EXPECT_EQ(state().shownTask(7), seed);

    // Its echo, with no lane to land in, is its copy now.
    const tk::Json echo{{"type", "updated"}, {"taskId", 7}, {"task", taskJson(7, "waitingApproval")},
                        {"changes", {{"status", {}}, {"previousStatus", "designing"}}}, {"timestamp", "2026-03-01T09:00:00Z"}};
    emit feed->taskChanges(TaskChangeEvent::fromJson(echo));
    // The null check comes first because the row is read again on each poll.
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().shownTask(7) && state().shownTask(7)->status() == TaskStatus::waitingApproval; }, 3000));

    // A move the server accepted shows on it at once.
    fixture.server.route("PUT", QStringLiteral("/tasks/7/progress-stage"), ScriptedReply::json(200, "{}"));
    // The reply carries no task, so the new stage shown below comes from the target that was asked
    // for.
    waitForTask(notifier.progressStage(TaskStatus::clientApproved, state().shownTask(7)));
    EXPECT_EQ(state().shownTask(7)->status(), TaskStatus::clientApproved);

    // A lane the server sends holds the newest word on it.
    laneReply = ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tk::Json::array({taskJson(7, "clientApproved")})}}));
    waitForTask(notifier.loadPage(0, TaskStatus::clientApproved));
    // Once a lane holds the task, the lane's row is the one shown, in place of the follower's
    // copy.
    EXPECT_EQ(state().shownTask(7), state().getLocalTask(7));

    first.reset();
    EXPECT_TRUE(state().shownTasks.contains(7)) << "one follower left";
    second.reset();
    EXPECT_FALSE(state().shownTasks.contains(7));
}

TEST_F(TaskCacheNotifierTest, ADeletedTaskLeavesItsLaneAndCountAndItsLaterEchoMovesNothing)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3}})");
    TaskCacheNotifier &notifier = settledCache();
    laneReply = ScriptedReply::json(200, tasksReply(1, 3));
    waitForTask(notifier.loadPage(0, TaskStatus::pending));
    // Following task 2 gives the state a second place to show it from, so the null check below
    // covers that place as well as the lane.
    const TaskCacheNotifier::Follow shown = notifier.follow(2, nullptr);
    // Acts locally, ahead of the server's echo: the count goes from 3 to 2 and the lane is
    // evicted.
    notifier.removeDeletedTask(2);
    EXPECT_EQ(state().countOf(TaskStatus::pending, QStringLiteral("p1")), 2);
    EXPECT_FALSE(state().cachedTasks.find(TaskStatus::pending)->isLoaded()) << "loaded again without it";
    EXPECT_EQ(state().shownTask(2), nullptr);

    const tk::Json echo{{"type", "deleted"}, {"taskId", 2}, {"timestamp", "2026-03-01T09:00:00Z"}};
    emit feed->taskChanges(TaskChangeEvent::fromJson(echo));
    // Delivers the echo before the last check, which would otherwise hold simply because nothing
    // had arrived.
    EXPECT_TRUE(runUntilIdle());
    // Counting the same deletion twice would give 1.
    EXPECT_EQ(state().countOf(TaskStatus::pending, QStringLiteral("p1")), 2);
}

TEST_F(TaskCacheNotifierTest, ACachedTaskIsAnsweredWithoutARequest)
{
    TaskCacheNotifier &notifier = settledCache();
    laneReply = ScriptedReply::json(200, tasksReply(1, 3));
    waitForTask(notifier.loadPage(0, TaskStatus::pending));
    const int requests = fixture.server.requestCount();
    const TaskRow task = waitForTask(notifier.getTaskById(2));
    // The reply's ids start at 1, so task 2 is at index 1.
    EXPECT_EQ(task, state().cachedTasks.find(TaskStatus::pending)->rows()[1]);
    EXPECT_EQ(fixture.server.requestCount(), requests);
}

TEST_F(TaskCacheNotifierTest, ATaskThatCameIntoALaneMeanwhileIsReplacedOrEvictsBothStages)
{
    struct Case {
        const char *name;
        int taskId;
        std::string fetchedStatus;
        bool evicts;
    };
    // Both tasks sit in the pending lane loaded during the lookup. Task 2 is fetched as pending
    // too, and task 3 as printing, which contradicts the lane.
    for (const Case &row : {Case{"same_stage", 2, "pending", false}, Case{"other_stage", 3, "printing", true}}) {
        SCOPED_TRACE(row.name);
        const TaskFilter filter{.projectId = QString::fromLatin1(row.name)};
        TaskCacheNotifier &notifier = settledCache(filter);
        ScriptedReply slow = ScriptedReply::json(200, bodyOf(taskJson(row.taskId, row.fetchedStatus)));
        slow.delay = std::chrono::milliseconds(300);
        fixture.server.route("GET", QStringLiteral("/tasks/%1").arg(row.taskId), slow);
        // Starts while no lane holds the task, so it has to go to the server; the 300 ms delay
        // lets the lane reply get in first.
        auto lookup = notifier.getTaskById(row.taskId);
        laneReply = ScriptedReply::json(200, tasksReply(1, 3));
        waitForTask(notifier.loadPage(0, TaskStatus::pending));
        const TaskRow fetched = waitForTask(std::move(lookup));

        const TaskLane *pending = state(filter).cachedTasks.find(TaskStatus::pending);
        EXPECT_EQ(pending->isLoaded(), !row.evicts);
        if (row.evicts) {
            // The contradiction drops both stages, the one the lane had and the one fetched: their
            // lanes are no longer loaded and their counts are emptied.
            EXPECT_FALSE(state(filter).cachedTasks.find(TaskStatus::printing)->isLoaded());
            EXPECT_TRUE(state(filter).totalCounts->at(TaskStatus::pending).empty());
            EXPECT_TRUE(state(filter).totalCounts->at(TaskStatus::printing).empty());
        } else {
            // In the matching case the fetched row takes the old one's place: task 2 at index 1,
            // with the lane still loaded.
            EXPECT_EQ(pending->rows()[std::size_t(row.taskId - 1)], fetched);
        }
    }
}

} // namespace
} // namespace oz::test
