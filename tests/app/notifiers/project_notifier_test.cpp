/*
 * Checks the project notifier against a scripted server: which request a call sends, what it takes
 * over from the reply, and what a failure leaves behind. The fixture queues the reply for the list
 * load, waits until p1 and p2 are held, and only then installs a listener that counts published
 * states. Tests queue replies ahead of the calls that use them, as they are handed out in order; a
 * route serves a call that repeats. Most failures reach the caller through the task, whereas
 * showing a report records them in that report's load phase.
 */
#include "notifiers/project_notifier.h"
#include "notifiers/task_event_feed.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Each project starts with task 1 alone, the baseline for the expected task lists.
tk::Json projectJson(const std::string &id, const std::string &name = "Shop front")
{
    return {{"id", id},
            {"name", name},
            {"status", "Pending"},
            {"priority", 0},
            {"color", "#2563EB"},
            {"createdAt", "2026-02-01T09:00:00Z"},
            {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasks", tk::Json::array({{{"id", 1}}})},
            {"tasksCount", 1}};
}

tk::Json companyJson(const std::string &id, const std::string &name)
{
    return {{"id", id}, {"name", name}, {"description", ""}, {"createdAt", "2024-03-01T08:00:00.000Z"}};
}

QByteArray reportJson(int groups)
{
    // A count of 0 leaves the groups an empty object, and such a report is fetched again rather
    // than kept. The period in the body is thisWeek whatever was asked for.
    tk::Json projectGroups = tk::Json::object();
    if (groups > 0)
        projectGroups["activeProjects"] = groups;
    return bodyOf({{"period", "thisWeek"}, {"activeProjects", groups}, {"projectGroups", projectGroups},
                   {"statusDistribution", tk::Json::object()}, {"issues", tk::Json::object()}});
}

// The project holder over a loopback server, holding p1 and p2; it hears no realtime events.
class ProjectNotifierTest : public testing::Test
{
protected:
    ProjectNotifierTest()
    {
        fixture.server.enqueue(ScriptedReply::json(200, bodyOf(tk::Json::array({projectJson("p1"), projectJson("p2")}))));
        waitForTask(notifier.load());
        // Installed after the load, so the initial list is not counted.
        notifier.setStateListener([this](const ProjectState &) { ++published; });
    }

    // Gives null for a project that is not in the list, as after a deletion.
    [[nodiscard]] ProjectRow held(const char *id) const { return notifier.state().projectById(QString::fromLatin1(id)); }
    [[nodiscard]] const RecordedRequest &lastRequest() const { return fixture.server.requests().constLast(); }

    TransportFixture fixture;
    ProjectNotifier notifier{std::make_shared<const ProjectRepo>(), std::make_shared<TaskEventFeed>()};
    int published = 0;
};

TEST_F(ProjectNotifierTest, ANewTaskIsSentWithItsStageAndJoinsItsProject)
{
    // The task goes out with id 0; the 77 from the reply is both the result and the id appended to
    // p1's tasks, so 1 becomes 1, 77.
    fixture.server.enqueue(ScriptedReply::json(201, R"({"taskId":77})"));
    Task task = Task::fromJson(taskJson(0, "pending", "p1"));
    EXPECT_EQ(waitForTask(notifier.createTask(task)), 77);
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().path, "/projects/p1/tasks");
    // The task's own status is pending, but the body has to name the progress stage, which is
    // design here.
    EXPECT_EQ(tk::Json::parse(lastRequest().body.toStdString()).at("progressStage"), "design");
    EXPECT_EQ(held("p1")->tasks, (std::vector<int>{1, 77}));
    EXPECT_EQ(held("p2")->tasks, std::vector<int>{1});

    fixture.server.enqueue(ScriptedReply::json(400, "bad"));
    EXPECT_EQ(failureOf(notifier.createTask(task)), "Failed to create Task, STATUS 400: bad");
    EXPECT_EQ(held("p1")->tasks, (std::vector<int>{1, 77}));
}

TEST_F(ProjectNotifierTest, NewClientsAreSentInOrderAndOnlyTheyAreTakenOver)
{
    // The reply also carries another name, to show that only the clients are copied into the held
    // project.
    tk::Json reply = projectJson("p1", "Renamed meanwhile");
    reply["clients"] = tk::Json::array({companyJson("c2", "Bolt"), companyJson("c1", "Acme")});
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(reply)));
    // c2 comes before c1 on purpose: sorting by id anywhere on the way would show in the body or
    // in the joined names.
    const std::vector<Company> clients{Company::fromJson(companyJson("c2", "Bolt")), Company::fromJson(companyJson("c1", "Acme"))};
    waitForTask(notifier.setClients(QStringLiteral("p1"), clients));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().path, "/projects/p1/clients");
    EXPECT_EQ(tk::Json::parse(lastRequest().body.toStdString()), tk::Json::parse(R"({"clients":["c2","c1"]})"));
    EXPECT_EQ(held("p1")->clientNames(), "Bolt, Acme");
    EXPECT_EQ(held("p1")->name, "Shop front");

    // The failing call asks for no clients at all, so the two still held show that nothing of it
    // was applied.
    fixture.server.enqueue(ScriptedReply::json(500, "down"));
    EXPECT_EQ(failureOf(notifier.setClients(QStringLiteral("p1"), {})), "Failed to update project clients: down");
    EXPECT_EQ(held("p1")->clients.size(), 2u);
}

TEST_F(ProjectNotifierTest, AFetchedProjectJoinsTheListButNeverReplacesAHeldOne)
{
    // The caller gets the fetched copy in either case; only the held list depends on whether the
    // id is already there.
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(projectJson("p/3", "Depot"))));
    EXPECT_EQ(waitForTask(notifier.getProjectById(QStringLiteral("p/3"))).name, "Depot");
    EXPECT_EQ(lastRequest().path, "/projects/p%2F3");
    ASSERT_EQ(notifier.state().projects.size(), 3u);
    EXPECT_EQ(notifier.state().projects.back()->id(), "p/3");

    const ProjectRow before = held("p1");
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(projectJson("p1", "Other name"))));
    EXPECT_EQ(waitForTask(notifier.getProjectById(QStringLiteral("p1"))).name, "Other name");
    EXPECT_EQ(held("p1"), before);

    fixture.server.enqueue(ScriptedReply::json(404, R"({"message":"gone"})"));
    EXPECT_EQ(failureOf(notifier.getProjectById(QStringLiteral("p9"))), R"(Failed to fetch projects: {"message":"gone"})");
}

TEST_F(ProjectNotifierTest, AnEmptyReportIsFetchedAgainAndAFilledOneIsKept)
{
    // The fixture's load was request 1. The first two calls each get an empty report, which brings
    // the count to 3; the third gets the filled one, making 4, and the fourth is answered from
    // what is held.
    fixture.server.enqueue(ScriptedReply::json(200, reportJson(0)));
    fixture.server.enqueue(ScriptedReply::json(200, reportJson(0)));
    fixture.server.enqueue(ScriptedReply::json(200, reportJson(4)));
    (void)waitForTask(notifier.ensureReportLoaded(Period::thisWeek));
    (void)waitForTask(notifier.ensureReportLoaded(Period::thisWeek));
    EXPECT_EQ(fixture.server.requestCount(), 3);
    EXPECT_EQ(lastRequest().path, "/reports/projects");
    EXPECT_EQ(lastRequest().query, "for=thisWeek");
    EXPECT_EQ(waitForTask(notifier.ensureReportLoaded(Period::thisWeek)).activeProjects, 4);
    EXPECT_EQ(waitForTask(notifier.ensureReportLoaded(Period::thisWeek)).activeProjects, 4);
    EXPECT_EQ(fixture.server.requestCount(), 4);

    // A direct fetch goes to the server even while a filled report is held. Its failure leaves
    // that report in place, so the last call needs no reply queued.
    fixture.server.enqueue(ScriptedReply::json(500, "down"));
    EXPECT_EQ(failureOf(notifier.fetchReport(Period::thisWeek)), "Failed to fetch project report, body: down");
    EXPECT_EQ(waitForTask(notifier.ensureReportLoaded(Period::thisWeek)).activeProjects, 4);
}

TEST_F(ProjectNotifierTest, TheListAndEachReportHaveTheirLoadPhase)
{
    // A failed list load does both: the task fails and the phase records it.
    fixture.server.enqueue(ScriptedReply::json(500, "down"));
    EXPECT_FALSE(failureOf(notifier.load()).empty());
    EXPECT_TRUE(notifier.state().phase.isFailed());

    fixture.server.enqueue(ScriptedReply::json(500, "down"));
    // Unlike load, this does not fail its task; the error is found in the period's phase, and a
    // later success overwrites it.
    waitForTask(notifier.showReport(Period::thisMonth));
    EXPECT_EQ(notifier.state().reportPhase(Period::thisMonth), LoadPhase::failed(QStringLiteral("Failed to fetch project report, body: down")));
    // The body says thisWeek, but the report is filed under the period asked for, thisMonth, while
    // thisWeek keeps its initial phase.
    fixture.server.enqueue(ScriptedReply::json(200, reportJson(4)));
    waitForTask(notifier.showReport(Period::thisMonth));
    EXPECT_EQ(notifier.state().reportPhase(Period::thisMonth), LoadPhase::loaded());
    EXPECT_EQ(notifier.state().report(Period::thisMonth).activeProjects, 4);
    EXPECT_EQ(notifier.state().reportPhase(Period::thisWeek), LoadPhase{});
}

TEST_F(ProjectNotifierTest, ACreationFailureCarriesTheServersReply)
{
    // The server's reply appears twice in the message, once as the reason and once after the word
    // "body".
    fixture.server.enqueue(ScriptedReply::json(400, R"({"message":"Name taken"})"));
    EXPECT_EQ(failureOf(notifier.create(Project::create({.name = QStringLiteral("Fit-out")}))),
              "Failed to create project: {\"message\":\"Name taken\"}\nbody: {\"message\":\"Name taken\"}");
    EXPECT_TRUE(notifier.state().recentProjectIds.empty());
    EXPECT_TRUE(notifier.state().upcomingProjects.empty());
}

TEST_F(ProjectNotifierTest, AFailedListLoadKeepsTheListAndABodyThatIsNotJsonFailsAsSuch)
{
    fixture.server.enqueue(ScriptedReply::json(500, R"({"message":"down"})"));
    EXPECT_EQ(failureOf(notifier.load()), R"(Failed to fetch projects: {"message":"down"})");
    // HTML does not parse as JSON, so this failure is about the reply itself and is recognised by
    // the word Reply instead of its full wording.
    fixture.server.enqueue(ScriptedReply::json(502, "<html>Bad gateway</html>"));
    EXPECT_NE(failureOf(notifier.load()).find("Reply"), std::string::npos);
    EXPECT_EQ(notifier.state().projects.size(), 2u);
}

TEST_F(ProjectNotifierTest, LocalChangesToTheHeldProjects)
{
    // A purely local change, with no reply queued. The log's status also becomes its project's
    // status, so p1 goes from Pending to production while p2 is untouched.
    notifier.createProgressLog(ProgressLog::create({.projectId = QStringLiteral("p1"), .status = Status::production}));
    EXPECT_EQ(held("p1")->status, "production");
    EXPECT_EQ(held("p1")->progressLogs.size(), 1u);
    EXPECT_EQ(held("p2")->status, "Pending");

    // A held project is never replaced by a newer copy; an unknown one's update publishes nothing.
    const ProjectRow p2 = held("p2");
    // Reset so that earlier changes do not count against the two calls below.
    published = 0;
    notifier.loadProjectToMemory(Project::fromJson(projectJson("p2", "Newer")));
    notifier.applyRemoteUpdate(Project::fromJson(projectJson("p9")));
    EXPECT_EQ(published, 0);
    EXPECT_EQ(held("p2"), p2);

    // Two deletion requests leave two marks; the announced deletion takes one.
    fixture.server.route("DELETE", QStringLiteral("/projects/p2"), ScriptedReply::json(200, "{}"));
    // One route answers both requests, as it is not used up by the first. The marks then go from
    // p2, p2 to a single p2 when the deletion is announced.
    waitForTask(notifier.requestDeletion(QStringLiteral("p2")));
    waitForTask(notifier.requestDeletion(QStringLiteral("p2")));
    notifier.deleteProject(QStringLiteral("p2"));
    EXPECT_EQ(notifier.state().deletingIds, std::vector<QString>{QStringLiteral("p2")});
    EXPECT_EQ(held("p2"), nullptr);
}

} // namespace
} // namespace oz::test
