/*
 * Exercises TaskRepo from both sides of the wire: the requests it builds and what it makes of the
 * replies. A test queues a scripted reply, runs the coroutine to its end and compares the decoded
 * tasks, counts or failure text, then often the method, path and raw body of the last recorded
 * request. Bodies are mostly compared as text, so key order, nulls and omitted keys are part of
 * what is pinned. The server and the repository live in the fixture class and are new for each
 * test.
 */
#include "core/repositories/task_repo.h"

#include "core/repositories/general_error.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class TaskRepoTest : public testing::Test
{
protected:
    // May be called only after a request was made, and shows the latest one; in a test with
    // several calls it has to be read before the next call.
    [[nodiscard]] RecordedRequest lastRequest() const { return fixture.server.requests().constLast(); }

    // Comes before repo so that the server exists for the repository's whole lifetime.
    TransportFixture fixture;
    TaskRepo repo;
};

TEST_F(TaskRepoTest, LaneRequestWithoutAProjectPutsTheStageRightAfterTheQuestionMark)
{
    fixture.server.enqueue(ScriptedReply::json(200, tasksReply(1, 2)));
    const std::vector<TaskRow> rows = waitForTask(repo.fetchV2(std::nullopt, TaskStatus::pending));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->id(), 2);
    EXPECT_EQ(lastRequest().method, "GET");
    // With no project the projectId parameter is dropped but its ampersand stays, giving
    // "?&status=pending". The exact text is pinned, not just the meaning of the query.
    EXPECT_EQ(lastRequest().path + "?" + lastRequest().query, "/tasks/v2/cached?&status=pending");
}

TEST_F(TaskRepoTest, LaneRequestOfAProjectEncodesItsId)
{
    // The id contains characters that have a meaning in a query. Unencoded, "p1&status=x/y" would
    // end the projectId at p1 and add a second status parameter; encoded, & becomes %26, = becomes
    // %3D and / becomes %2F.
    fixture.server.enqueue(ScriptedReply::json(200, tasksReply(1, 0)));
    (void)waitForTask(repo.fetchV2(QStringLiteral("p1&status=x/y"), TaskStatus::waitingPrinting));
    EXPECT_EQ(lastRequest().query, "projectId=p1%26status%3Dx%2Fy&status=waitingPrinting");
}

TEST_F(TaskRepoTest, RequestFailuresGiveTheirTexts)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        // Holds the call back until the loop has queued the row's reply, and receives the
        // repository as an argument.
        std::function<QCoro::Task<>(const TaskRepo &)> call;
        std::string expected;
    };
    // Turns a task with a value into one without, so that fetches and plain actions share one
    // table. Failures thrown by the inner task come out of co_await unchanged.
    const auto discard = [](auto task) -> QCoro::Task<> { (void)co_await task; };
    // Fetches of tasks append the raw body to a fixed text. A stage move shows the server's
    // message only if it is a non-empty string: an empty one, the number 3 or an HTML page gives
    // kMoveFailed, and so does a 201, because only 200 counts as moved. Deletion gives its fixed
    // text even though the server sent "no", and the counts take their text from the key "error"
    // instead of "message".
    const std::vector<Case> cases{
        {"lane_500", ScriptedReply::json(500, "down"),
         [&](const TaskRepo &r) { return discard(r.fetchV2(std::nullopt, TaskStatus::pending)); }, "Failed to load tasks: down"},
        {"task_404", ScriptedReply::json(404, "gone"), [&](const TaskRepo &r) { return discard(r.getTaskById(7)); },
         "Failed to fetch task: gone"},
        {"schedule_500", ScriptedReply::json(500, "x"), [&](const TaskRepo &r) { return discard(r.getProductionScheduleToday()); },
         "Failed to fetch production schedule for today: x"},
        {"stage_message", ScriptedReply::json(400, R"({"message":"Not yet"})"),
         [](const TaskRepo &r) { return r.progressStage(7, TaskStatus::finishing, true); }, "Not yet"},
        {"stage_empty_message", ScriptedReply::json(400, R"({"message":""})"),
         [](const TaskRepo &r) { return r.progressStage(7, TaskStatus::finishing, true); }, TaskRepo::kMoveFailed},
        {"stage_numeric_message", ScriptedReply::json(400, R"({"message":3})"),
         [](const TaskRepo &r) { return r.progressStage(7, TaskStatus::finishing, true); }, TaskRepo::kMoveFailed},
        {"stage_not_json", ScriptedReply::json(502, "<html>"),
         [](const TaskRepo &r) { return r.progressStage(7, TaskStatus::finishing, true); }, TaskRepo::kMoveFailed},
        {"stage_other_2xx", ScriptedReply::json(201, "{}"),
         [](const TaskRepo &r) { return r.progressStage(7, TaskStatus::finishing, true); }, TaskRepo::kMoveFailed},
        {"unassign", ScriptedReply::json(500, "{}"), [](const TaskRepo &r) { return r.unassignPrinter(7, TaskStatus::finishing); },
         TaskRepo::kUnassignFailed},
        {"start_print_not_json", ScriptedReply::json(409, "busy"), [](const TaskRepo &r) { return r.startPrint("pr1", 7); },
         TaskRepo::kStartPrintFailed},
        {"billing", ScriptedReply::json(400, R"({"message":"Locked"})"),
         [&](const TaskRepo &r) { return discard(r.setBillingStatus(7, BillingStatus::cancelled, true)); }, "Locked"},
        {"delete", ScriptedReply::json(500, R"({"message":"no"})"), [](const TaskRepo &r) { return r.deleteTask(7); },
         TaskRepo::kDeleteFailed},
        {"counts", ScriptedReply::json(500, R"({"error":"Counts are down"})"),
         [&](const TaskRepo &r) { return discard(r.getCounts()); }, "Counts are down"},
        {"read_status", ScriptedReply::json(403, R"({"message":"Not yours"})"),
         [](const TaskRepo &r) { return r.updateMessageReadStatus(3, 7); }, "Not yours"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        EXPECT_EQ(failureOf(row.call(repo)), row.expected);
    }
}

TEST_F(TaskRepoTest, GeneralErrorsReadWithTheirPrefix)
{
    fixture.server.enqueue(ScriptedReply::json(404, "gone"));
    try {
        (void)waitForTask(repo.getTaskById(7));
        // Ends the test at once if nothing was thrown, since there is then no error to look at.
        FAIL() << "no failure";
    } catch (const GeneralError &error) {
        // textForm() puts "Exception: " before the text; for the same kind of reply the task_404
        // row above expects the text without that prefix.
        EXPECT_EQ(error.textForm(), "Exception: Failed to fetch task: gone");
    }
}

TEST_F(TaskRepoTest, NoContentIsNoTaskAndATaskDecodes)
{
    // A 204 has no body to decode and is not a failure: the result is a null TaskRow, so callers
    // have to test it before using it.
    fixture.server.enqueue(ScriptedReply::json(204, ""));
    EXPECT_EQ(waitForTask(repo.getTaskById(7)), nullptr);
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(taskJson(7, "printing"))));
    const TaskRow task = waitForTask(repo.getTaskById(7));
    // Stops here on a null row, because the next check dereferences it.
    ASSERT_TRUE(task);
    EXPECT_EQ(task->status(), TaskStatus::printing);
    EXPECT_EQ(lastRequest().path, "/tasks/7");
}

TEST_F(TaskRepoTest, AllTasksDecodeOrNameWhatFailed)
{
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(1), taskJson(2, "printing")}))));
    const std::vector<TaskRow> rows = waitForTask(repo.fetchAllTasks());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->id(), 2);
    EXPECT_EQ(rows[1]->status(), TaskStatus::printing);
    EXPECT_EQ(lastRequest().path, "/tasks");

    struct Case {
        const char *name;
        tk::Json body;
        std::string expected;
    };
    // The texts lead to the faulty spot. An object in place of the list is reported under the key
    // "body". In the second row the first task is valid and the second has a null status, so the
    // index is 1, counted from zero, and the whole list fails instead of skipping that entry.
    const std::vector<Case> cases{
        {"not_a_list", tk::Json::object({{"tasks", tk::Json::array()}}), "Task list: key \"body\" is not a list"},
        {"entry_without_status", tk::Json::array({taskJson(1), withFields(taskJson(2), {{"status", nullptr}})}),
         "Task list[1]: Task: key \"status\" must not be null"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(ScriptedReply::json(200, bodyOf(row.body)));
        EXPECT_EQ(failureOf(repo.fetchAllTasks()), row.expected);
    }
}

TEST_F(TaskRepoTest, ScheduleWithoutTasksFails)
{
    // An empty list is a valid schedule, while a reply without the tasks key is an error and not
    // an empty day.
    fixture.server.enqueue(ScriptedReply::json(200, R"({"tasks":[]})"));
    EXPECT_TRUE(waitForTask(repo.getProductionScheduleToday()).empty());
    fixture.server.enqueue(ScriptedReply::json(200, R"({})"));
    // Only asks that some failure occurs, since failureOf returns "no failure" when nothing is
    // thrown; the wording is left open.
    EXPECT_NE(failureOf(repo.getProductionScheduleToday()), "no failure");
}

TEST_F(TaskRepoTest, CountsSkipAKeyThatNamesNoStage)
{
    // The key "archived" is no stage, so it is dropped together with its count of 9 and does not
    // make the reply fail. The stage "printing" has no projects yet keeps its entry with an empty
    // map.
    fixture.server.enqueue(ScriptedReply::json(200, R"({"pending":{"p1":3,"p2":1},"archived":{"p1":9},"printing":{}})"));
    const TaskCounts counts = waitForTask(repo.getCounts());
    const TaskCounts expected{{TaskStatus::pending, {{"p1", 3}, {"p2", 1}}}, {TaskStatus::printing, {}}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(lastRequest().path, "/tasks/v2/counts");
}

TEST_F(TaskRepoTest, UpdateWithOnlyADateSendsEveryKeyInOrder)
{
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    const Task task = Task::fromJson(taskJson(7));
    // The time 15:30 does not survive: the body carries the same day at 00:00:00.000.
    waitForTask(repo.update(task, {.date = DateTime::local({.year = 2024, .month = 5, .day = 1, .hour = 15, .minute = 30})}));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().path, "/tasks/7");
    // Fields that were not given are sent as null, in a fixed order. The name is the exception:
    // without a new name its key is missing altogether, where the next test, which gives one,
    // finds it after date.
    EXPECT_EQ(lastRequest().body, R"({"billingStatus":null,"ref":null,"quantity":null,"size":null,)"
                                  R"("date":"2024-05-01T00:00:00.000","updatedPrintSpecs":null,"newPrintSpecs":null,)"
                                  R"("deletePrintSpecId":null,"priority":null})");
}

TEST_F(TaskRepoTest, UpdateBodyCarriesNamePriorityAndSpecs)
{
    const PrintSpec spec = PrintSpec::fromJson(tk::Json::parse(R"({"id":-5,"ref":"A","size":"1×2 m","quantity":2,"taskId":7})"));
    // Builds the body directly, without a request, so this test queues no reply.
    const tk::Json body = TaskRepo::updateBody({.name = QStringLiteral("Banner"), .newPrintSpecs = std::vector{spec},
                                                .priority = TaskPriority::urgent});
    // Collects the keys in the order of the object, because comparing single values would not
    // notice a changed order.
    std::vector<std::string> keys;
    for (const auto &item : body.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"billingStatus", "ref", "quantity", "size", "date", "name", "updatedPrintSpecs",
                                              "newPrintSpecs", "deletePrintSpecId", "priority"}));
    EXPECT_EQ(body["name"], "Banner");
    // The priority travels as a number, 3 for urgent, whereas stages and billing states are sent
    // by name.
    EXPECT_EQ(body["priority"], 3);
    // The expected entry is made by toCreateJson() itself, so this pins which form a new spec is
    // sent in, not what that form contains.
    EXPECT_EQ(body["newPrintSpecs"], tk::Json::array({spec.toCreateJson()}));
}

TEST_F(TaskRepoTest, StageMovesAndReleasesSendTheStageByName)
{
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(repo.progressStage(7, TaskStatus::finishing, true));
    EXPECT_EQ(lastRequest().path, "/tasks/7/progress-stage");
    // The stage goes out under newStatus here but under status when a printer is released below,
    // so the two bodies cannot be exchanged.
    EXPECT_EQ(lastRequest().body, R"({"newStatus":"finishing","isStageForward":true})");
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(repo.unassignPrinter(7, TaskStatus::waitingPrinting));
    EXPECT_EQ(lastRequest().path, "/tasks/7/unassign-printer");
    EXPECT_EQ(lastRequest().body, R"({"status":"waitingPrinting"})");
}

TEST_F(TaskRepoTest, ReadStatusWithoutAMessageSendsNull)
{
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(repo.updateMessageReadStatus(std::nullopt, 7));
    EXPECT_EQ(lastRequest().method, "PATCH");
    EXPECT_EQ(lastRequest().path, "/tasks/7/read");
    // A missing message id is sent as an explicit null; the key is not left out.
    EXPECT_EQ(lastRequest().body, R"({"lastSeenMessageId":null})");
}

TEST_F(TaskRepoTest, BillingReportsWhetherPrintingStopped)
{
    // The third reply lacks the key stoppedPrinting, which counts as false and not as a failure.
    for (const auto &[reply, expected] : std::vector<std::pair<QByteArray, bool>>{
             {R"({"stoppedPrinting":true})", true}, {R"({"stoppedPrinting":false})", false}, {"{}", false}}) {
        SCOPED_TRACE(reply.toStdString());
        fixture.server.enqueue(ScriptedReply::json(200, reply));
        EXPECT_EQ(waitForTask(repo.setBillingStatus(7, BillingStatus::cancelled, true)), expected);
    }
    // Runs after the loop and so looks at the request of the last round; the arguments are the
    // same in each round.
    EXPECT_EQ(lastRequest().path, "/tasks/7/billing-status");
    EXPECT_EQ(lastRequest().body, R"({"billingStatus":"cancelled","stopPrinting":true})");
}

TEST_F(TaskRepoTest, PrintStartAndDeletionUseTheirPaths)
{
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(repo.startPrint(QStringLiteral("pr-1"), 7));
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().path, "/tasks/7/start-print");
    EXPECT_EQ(lastRequest().body, R"({"printerId":"pr-1"})");
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(repo.deleteTask(7));
    EXPECT_EQ(lastRequest().method, "DELETE");
    // Deletion uses a path under /projects with a slash at the end, unlike the other task calls,
    // which start at /tasks/7.
    EXPECT_EQ(lastRequest().path, "/projects/tasks/7/");
}

} // namespace
} // namespace oz::test
