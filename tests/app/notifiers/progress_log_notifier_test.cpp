/*
 * Drives the progress log notifier and the providers built over it against a scripted server,
 * checking results, held logs and the requests sent. The first fixture owns a bare notifier and
 * queues replies in the order the requests will come; the second routes replies by path and loads
 * two projects into a provider container. A timeline load asks for the server's last-modified time
 * first, and fetches the logs only if that time is later than the project's own or a log the
 * project names is not held. The notifier's list carries over within a test, so expected lists
 * build on one another.
 */
#include "notifiers/progress_log_notifier.h"
#include "notifiers/task_event_feed.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Project copies are built with kLocalTime as their last-modified time, so a server reply of
// kLocalTime reads as unchanged and one of kLaterTime, five minutes on, as changed.
const char *kLocalTime = "2026-03-01T09:00:00.000Z";
const char *kLaterTime = "2026-03-01T09:05:00.000Z";

tk::Json logJson(const std::string &id, const std::string &projectId, const std::string &status = "design")
{
    return {{"id", id},         {"project", {{"id", projectId}}}, {"status", status},
            {"startDate", kLocalTime}, {"isCompleted", false},    {"tasks", tk::Json::array()}};
}

QByteArray logsReply(std::initializer_list<tk::Json> logs)
{
    return bodyOf(tk::Json(logs));
}

// A null pointer gives a JSON null, the reply for a timeline that never changed; if the project's
// logs are all held it causes no fetch.
QByteArray lastModifiedReply(const char *time)
{
    return bodyOf({{"lastModifiedAt", time ? tk::Json(time) : tk::Json()}});
}

// The logs are listed by id alone, which is enough for a load to tell which of them are missing
// from the held list.
tk::Json projectJson(const std::string &id, const std::vector<std::string> &logIds)
{
    tk::Json logs = tk::Json::array();
    for (const std::string &logId : logIds)
        logs.push_back({{"id", logId}});
    return {{"id", id},           {"name", "Shop front"},          {"status", "Pending"},
            {"priority", 0},      {"color", "#2563EB"},            {"createdAt", "2026-02-01T09:00:00Z"},
            {"dateStarted", "2026-02-01T09:00:00Z"}, {"progressLogs", logs}, {"progressLogLastModifiedAt", kLocalTime}};
}

Project project(const std::string &id, const std::vector<std::string> &logIds)
{
    return Project::fromJson(projectJson(id, logIds));
}

class ProgressLogNotifierTest : public testing::Test
{
protected:
    [[nodiscard]] std::vector<QString> heldIds() const
    {
        // Ids are gathered in list order, so comparing them also checks where a replaced log ends
        // up.
        std::vector<QString> ids;
        for (const ProgressLog &log : notifier.state())
            ids.push_back(log.id);
        return ids;
    }
    [[nodiscard]] static std::vector<QString> idsOf(const ProgressLogsResponse &response)
    {
        std::vector<QString> ids;
        for (const ProgressLog &log : response.logs)
            ids.push_back(log.id);
        return ids;
    }

    // Declared before the notifier, so the scripted server is set up first and torn down last.
    TransportFixture fixture;
    ProgressLogNotifier notifier{std::make_shared<const ProgressLogRepo>()};
};

TEST_F(ProgressLogNotifierTest, ALogJoinsTheListOnlyWhenTheServerAddedIt)
{
    // The slash in the id has to leave as %2F; sent bare it would split the path into one more
    // segment.
    const ProgressLog log = ProgressLog::create({.projectId = QStringLiteral("p/1"), .status = Status::production});
    fixture.server.enqueue(ScriptedReply::json(201, "{}"));
    EXPECT_EQ(waitForTask(notifier.createProgressLog(log, QStringLiteral("p/1"))), 201);
    const RecordedRequest &request = fixture.server.requests().constLast();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/projects/p%2F1/progressLogs");
    EXPECT_EQ(tk::Json::parse(request.body.toStdString()), log.toJson());
    EXPECT_EQ(heldIds(), std::vector<QString>{log.id});

    const ProgressLog again = ProgressLog::create({.projectId = QStringLiteral("p/1"), .status = Status::production});
    // A 209 comes back as an ordinary result while the 400 below fails the task, yet neither adds
    // the log: the list still holds just the one from the 201.
    fixture.server.enqueue(ScriptedReply::json(209, "{}"));
    EXPECT_EQ(waitForTask(notifier.createProgressLog(again, QStringLiteral("p/1"))), ProgressLogRepo::kStatusAlreadyLogged);
    fixture.server.enqueue(ScriptedReply::json(400, "no such stage"));
    EXPECT_EQ(failureOf(notifier.createProgressLog(again, QStringLiteral("p/1"))),
              "Failed to create progress log, STATUS 400: no such stage");
    EXPECT_EQ(heldIds(), std::vector<QString>{log.id});
}

TEST_F(ProgressLogNotifierTest, ATimelineIsFetchedOnlyWhenItChangedOrALogIsMissing)
{
    // Held: a log of another project, which no load of p1 touches.
    fixture.server.enqueue(ScriptedReply::json(200, lastModifiedReply(nullptr)));
    // x1 is named by p2 but not held yet, so the logs are fetched even though the time in the
    // first reply is null.
    fixture.server.enqueue(ScriptedReply::json(200, logsReply({logJson("x1", "p2")})));
    (void)waitForTask(notifier.getLogsByProject(project("p2", {"x1"})));
    ASSERT_EQ(heldIds(), std::vector<QString>{QStringLiteral("x1")});

    struct Step {
        const char *what;
        Project project;
        QByteArray lastModified;
        std::optional<QByteArray> timeline; // the fetch the load should make, if any
        std::vector<QString> answered;
        std::vector<QString> heldAfter;
    };
    // The steps share one notifier and must run in this order. In the fourth, x1, l1, l2 are held
    // and l1, l3 arrive: l1 leaves its place and both are appended, giving x1, l2, l1, l3, while
    // l2 stays held though the reply lacks it. The answer is just the received logs. The fifth
    // moves l1 to the end again, giving x1, l2, l3, l1; as no reply brings the log called gone,
    // the sixth has to fetch once more.
    const std::vector<Step> steps{
        {"logs missing", project("p1", {"l1", "l2"}), lastModifiedReply(kLocalTime),
         logsReply({logJson("l1", "p1"), logJson("l2", "p1")}), {"l1", "l2"}, {"x1", "l1", "l2"}},
        {"same time, all held: one request", project("p1", {"l1", "l2"}), lastModifiedReply(kLocalTime), std::nullopt,
         {"l1", "l2"}, {"x1", "l1", "l2"}},
        {"never changed, all held", project("p1", {"l1", "l2"}), lastModifiedReply(nullptr), std::nullopt, {"l1", "l2"},
         {"x1", "l1", "l2"}},
        {"changed on the server: received logs replace held ones by id", project("p1", {"l1", "l2"}),
         lastModifiedReply(kLaterTime), logsReply({logJson("l1", "p1", "production"), logJson("l3", "p1")}), {"l1", "l3"},
         {"x1", "l2", "l1", "l3"}},
        {"a log the server no longer has: fetched", project("p1", {"l1", "gone"}), lastModifiedReply(kLocalTime),
         logsReply({logJson("l1", "p1", "production")}), {"l1"}, {"x1", "l2", "l3", "l1"}},
        {"and fetched again on the next load", project("p1", {"l1", "gone"}), lastModifiedReply(kLocalTime),
         logsReply({logJson("l1", "p1", "production")}), {"l1"}, {"x1", "l2", "l3", "l1"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // The server's record runs through the whole test, so this step's own requests start at
        // this index.
        const int before = fixture.server.requestCount();
        fixture.server.enqueue(ScriptedReply::json(200, step.lastModified));
        if (step.timeline)
            fixture.server.enqueue(ScriptedReply::json(200, *step.timeline));
        const ProgressLogsResponse response = waitForTask(notifier.getLogsByProject(step.project));
        // The time is asked for on each load; a second request is made only for the timeline.
        EXPECT_EQ(fixture.server.requestCount() - before, step.timeline ? 2 : 1);
        EXPECT_EQ(fixture.server.requests().at(before).path, "/projects/p1/progressLogs/last-modified");
        EXPECT_EQ(idsOf(response), step.answered);
        EXPECT_EQ(heldIds(), step.heldAfter);
    }
    // l1 was first received as design and last as production, so its content was replaced and not
    // just its position.
    EXPECT_EQ(notifier.state().back().status, Status::production);
}

TEST_F(ProgressLogNotifierTest, EitherRequestsFailureReachesTheCallerAndChangesNothing)
{
    struct Row {
        const char *what;
        std::vector<ScriptedReply> replies;
        // Empty where the exact wording is left open; then only the field's name is looked for in
        // the message.
        std::string failure;
    };
    // A failed time request ends the load, so the first two rows queue a single reply. The project
    // names no logs, so in the third row the later time alone leads to the second request, the one
    // that gets the 500.
    const std::vector<Row> rows{
        {"no project", {ScriptedReply::json(404, "{}")}, ProgressLogRepo::kLastModifiedFailed},
        {"a time that does not parse", {ScriptedReply::json(200, R"({"lastModifiedAt":"soon"})")}, ""},
        {"the timeline", {ScriptedReply::json(200, lastModifiedReply(kLaterTime)), ScriptedReply::json(500, "down")},
         "Failed to get progress logs, STATUS 500: down"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        for (const ScriptedReply &reply : row.replies)
            fixture.server.enqueue(reply);
        const std::string failure = failureOf(notifier.getLogsByProject(project("p1", {})));
        if (row.failure.empty())
            EXPECT_NE(failure.find("lastModifiedAt"), std::string::npos) << failure;
        else
            EXPECT_EQ(failure, row.failure);
        // Each row starts from an empty list and must leave it so, which keeps the rows
        // independent of one another.
        EXPECT_TRUE(notifier.state().empty());
    }
}

TEST_F(ProgressLogNotifierTest, ATasksLogIsFoundByItsLowerCasedStatusName)
{
    fixture.server.enqueue(ScriptedReply::json(200, lastModifiedReply(nullptr)));
    // Both logs are held, but the task below names only l1. "Finished" is lower-cased and matches
    // l1; "design" matches the held l2, which is not one of the task's logs, so the answer is
    // false.
    fixture.server.enqueue(ScriptedReply::json(200, logsReply({logJson("l1", "p1", "finished"), logJson("l2", "p1", "design")})));
    (void)waitForTask(notifier.getLogsByProject(project("p1", {"l1", "l2"})));
    tk::Json json = taskJson(5);
    json["progressLogs"] = tk::Json::array({{{"id", "l1"}}});
    const Task task = Task::fromJson(json);
    EXPECT_TRUE(notifier.isTaskExistForProgressLogStatus(QStringLiteral("Finished"), task));
    EXPECT_FALSE(notifier.isTaskExistForProgressLogStatus(QStringLiteral("design"), task)) << "not one of the task's logs";
    EXPECT_FALSE(notifier.isTaskExistForProgressLogStatus(QStringLiteral("finish"), task));
}

// The session's providers: the project holder (hearing no realtime events) over p1 and p2.
class ProgressLogProvidersTest : public testing::Test
{
protected:
    ProgressLogProvidersTest()
    {
        // The list has to be loaded before a test opens a timeline, since the project is looked up
        // among the held ones. p1 names l1, whose content has not been fetched at this point.
        fixture.server.route("GET", QStringLiteral("/projects"),
                             ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1", {"l1"}), projectJson("p2", {})}))));
        waitForTask(container.notifier(projectNotifierProvider).load());
    }

    // Reads the provider and keeps the event loop running so that its replies can arrive. After
    // five seconds the value is returned even if it is still loading, so a stuck load shows up as
    // a failed expectation and not as a hang.
    template<class P>
    const auto &settled(const P &provider)
    {
        QElapsedTimer waited;
        waited.start();
        while (container.read(provider).isLoading() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return container.read(provider);
    }
    [[nodiscard]] int requestsTo(const QString &path) const
    {
        // Matches on the path alone, whatever the method.
        return int(std::ranges::count_if(fixture.server.requests(), [&path](const RecordedRequest &request) { return request.path == path; }));
    }

    TransportFixture fixture;
    // Declared after the fixture, so the providers are torn down while the scripted server still
    // exists.
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>())}};
};

TEST_F(ProgressLogProvidersTest, EachTimelineOpeningLoadsAndTheServersTimeSparesTheNextFetch)
{
    const QString lastModifiedPath = QStringLiteral("/projects/p1/progressLogs/last-modified");
    const QString timelinePath = QStringLiteral("/projects/p1/progressLogs");
    // The held project has the local time and l1 is not held, so the first opening needs both
    // requests.
    fixture.server.route("GET", lastModifiedPath, ScriptedReply::json(200, lastModifiedReply(kLaterTime)));
    fixture.server.route("GET", timelinePath, ScriptedReply::json(200, logsReply({logJson("l1", "p1")})));

    const ProgressLogsByProviderArgs opening(QStringLiteral("p1"), true);
    const auto &first = settled(progressLogsByProjectProvider(opening));
    ASSERT_TRUE(first.hasValue());
    EXPECT_EQ(first.value()->logs.size(), 1u);
    // The load writes the server's time back to the held project. Without that, the next opening
    // would compare 09:05 with 09:00 and fetch the logs again.
    EXPECT_EQ(container.read(projectByIdProvider(QStringLiteral("p1")))->progressLogLastModifiedAt, DateTime::parse(kLaterTime));
    EXPECT_EQ(requestsTo(timelinePath), 1);

    // The same record is the same load; a new one loads again, and only asks for the time.
    (void)settled(progressLogsByProjectProvider(opening));
    EXPECT_EQ(requestsTo(lastModifiedPath), 1);
    // Built from the same id and flag, yet it counts as a new opening. By now the times agree and
    // l1 is held, so the time requests go from 1 to 2 and the timeline requests stay at 1.
    const auto &second = settled(progressLogsByProjectProvider(ProgressLogsByProviderArgs(QStringLiteral("p1"), true)));
    ASSERT_TRUE(second.hasValue());
    EXPECT_EQ(requestsTo(lastModifiedPath), 2);
    EXPECT_EQ(requestsTo(timelinePath), 1);

    // Gives the held logs at once, without settling a load; p2 names no logs and gets an empty
    // list.
    EXPECT_EQ(container.read(progressLogsByProjectProviderSimple(QStringLiteral("p1"))).size(), 1u);
    EXPECT_TRUE(container.read(progressLogsByProjectProviderSimple(QStringLiteral("p2"))).empty());
}

TEST_F(ProgressLogProvidersTest, ATimelineOfAProjectNotHeldFails)
{
    // The constructor's list load is already counted here, so an unchanged count shows that the
    // timeline failed before any request went out.
    const int before = fixture.server.requestCount();
    EXPECT_TRUE(settled(progressLogsByProjectProvider(ProgressLogsByProviderArgs(QStringLiteral("p9")))).hasError());
    EXPECT_EQ(fixture.server.requestCount(), before);
}

TEST_F(ProgressLogProvidersTest, AProjectNotHeldIsFetchedOnceAndJoinsTheList)
{
    // p9 is not in the loaded list, so it can come only from this route; once fetched it is
    // appended behind p1 and p2.
    fixture.server.route("GET", QStringLiteral("/projects/p9"), ScriptedReply::json(200, bodyOf(projectJson("p9", {}))));
    const auto &fetched = settled(projectByIdFutureProvider(QStringLiteral("p9")));
    ASSERT_TRUE(fetched.hasValue());
    EXPECT_EQ((*fetched.value())->id(), "p9");
    EXPECT_EQ(container.read(projectNotifierProvider).projects.back()->id(), "p9");
    (void)settled(projectByIdFutureProvider(QStringLiteral("p9")));
    // Reading the provider a second time must not send the request again.
    EXPECT_EQ(requestsTo(QStringLiteral("/projects/p9")), 1);

    // p1 came with the list, so the provider answers with the holder's own row and asks the server
    // for nothing.
    const auto &heldOne = settled(projectByIdFutureProvider(QStringLiteral("p1")));
    ASSERT_TRUE(heldOne.hasValue());
    EXPECT_EQ(*heldOne.value(), container.read(projectByIdProvider(QStringLiteral("p1"))));
    EXPECT_EQ(requestsTo(QStringLiteral("/projects/p1")), 0);
}

} // namespace
} // namespace oz::test
