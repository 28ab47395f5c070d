/*
 * Drives the session's task holder through a provider container against a scripted HTTP server,
 * and checks the task list it keeps after loads, deletes, fetches, print starts and edits. A reply
 * is queued before the call that will use it, and the returned task is then waited for. A failure
 * reaches the caller through that task, while the rows already held must stay as they were. The
 * event feed is one built without a client, so the rows change only through the calls made here.
 */
#include "notifiers/task_notifier.h"

#include "notifiers/task_event_feed.h"
#include "providers/task_provider.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class TaskNotifierTest : public testing::Test
{
protected:
    TaskNotifier &holder() { return container.notifier(taskNotifierProvider); }
    const TaskState &state() { return container.read(taskNotifierProvider); }

    // Fills the list through the holder's own request; the reply must be queued before loadAll()
    // runs.
    void load(const tk::Json &tasks)
    {
        fixture.server.enqueue(ScriptedReply::json(200, bodyOf(tasks)));
        waitForTask(holder().loadAll());
    }

    static std::vector<int> idsOf(const std::vector<TaskRow> &rows)
    {
        std::vector<int> ids;
        for (const TaskRow &row : rows)
            ids.push_back(row->id());
        return ids;
    }

    TransportFixture fixture;
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    // Declared after feed because its override needs that pointer during construction, and members
    // are initialised in declaration order. It is also destroyed first, while the feed and the
    // server still exist.
    tk::ProviderContainer container{{taskEventFeedProvider.overrideWithValue(feed)}};
};

TEST_F(TaskNotifierTest, TodaysProductionLiesStrictlyBetweenTheTwoMidnights)
{
    const tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    const auto startingAt = [](int id, const char *start) { return withFields(taskJson(id), {{"productionStartTime", start}}); };
    // Task 1 starts at midnight exactly and is out, 2 starts one millisecond later and is in, 4
    // starts on the next midnight and is out again, and 5 lies on the day before.
    load(tk::Json::array({startingAt(1, "2026-03-01T00:00:00.000"), startingAt(2, "2026-03-01T00:00:00.001"),
                          startingAt(3, "2026-03-01T23:59:59.000"), startingAt(4, "2026-03-02T00:00:00.000"),
                          startingAt(5, "2026-02-28T12:00:00.000"), taskJson(6)}));
    EXPECT_EQ(idsOf(holder().todaysProductionTasks()), (std::vector<int>{2, 3}));
}

TEST_F(TaskNotifierTest, AFailedDeleteGoesToTheCallerAndStopsLoading)
{
    load(tk::Json::array({taskJson(1), taskJson(2)}));
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    EXPECT_EQ(failureOf(holder().deleteTask(2)), TaskRepo::kDeleteFailed);
    EXPECT_FALSE(state().isLoading);
    EXPECT_EQ(idsOf(state().tasks), (std::vector<int>{1, 2}));

    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(holder().deleteTask(2));
    EXPECT_FALSE(state().isLoading);
    EXPECT_EQ(idsOf(state().tasks), (std::vector<int>{1}));
}

TEST_F(TaskNotifierTest, AHeldTaskIsAnsweredWithoutARequestAndAFetchedOneJoins)
{
    load(tk::Json::array({taskJson(1)}));
    // Taken after the load, so an equal count later shows that held task 1 was answered without a
    // request.
    const int requests = fixture.server.requestCount();
    EXPECT_EQ(waitForTask(holder().getTaskById(1)), state().tasks[0]);
    EXPECT_EQ(fixture.server.requestCount(), requests);

    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(taskJson(9, "designing"))));
    const TaskRow fetched = waitForTask(holder().getTaskById(9));
    EXPECT_EQ(fixture.server.requests().constLast().path, "/tasks/9");
    EXPECT_EQ(idsOf(state().tasks), (std::vector<int>{1, 9}));
    EXPECT_EQ(container.read(taskByIdProviderSimple(9)), fetched);
    EXPECT_EQ(container.read(taskByIdProviderSimple(5)), nullptr);
}

TEST_F(TaskNotifierTest, APrintStartPutsTheTaskOnThePrinterOnlyAfterTheServerAccepted)
{
    load(tk::Json::array({taskJson(5, "waitingPrinting")}));
    fixture.server.enqueue(ScriptedReply::json(409, R"({"message":"Printer busy"})"));
    // The server's own message reaches the caller, and the row keeps waitingPrinting because it
    // changes only after a successful reply.
    EXPECT_EQ(failureOf(holder().startPrint(QStringLiteral("pr-2"), 5)), "Printer busy");
    EXPECT_EQ(state().tasks[0]->status(), TaskStatus::waitingPrinting);

    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(holder().startPrint(QStringLiteral("pr-2"), 5));
    EXPECT_EQ(state().tasks[0]->status(), TaskStatus::printing);
    EXPECT_EQ(state().tasks[0]->printerId, "pr-2");
    EXPECT_TRUE(state().tasks[0]->actualProductionStartTime.has_value());
}

TEST_F(TaskNotifierTest, DesigningTasksAmongIds)
{
    load(tk::Json::array({taskJson(1, "designing"), taskJson(2, "printing"), taskJson(3, "designing")}));
    // Task 2 is held but printing, 9 is not held, and 1 is designing but not asked for, which
    // leaves 3.
    EXPECT_EQ(idsOf(holder().getTasks({2, 3, 9})), (std::vector<int>{3}));
}

TEST_F(TaskNotifierTest, AListRequestWithoutAClientStopsLoading)
{
    holder().loadTasks({{"status", "pending"}});
    // Checked without waiting, so the flag must already be down when loadTasks() returns.
    EXPECT_FALSE(state().isLoading);
}

TEST_F(TaskNotifierTest, ThePrioritySendsOnlyItself)
{
    load(tk::Json::array({taskJson(1)}));
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(holder().update(TaskPriority::high, *state().tasks[0]));
    // Compared as text, so the order of the keys counts too; the fields left alone travel as null
    // and high travels as 2.
    EXPECT_EQ(fixture.server.requests().constLast().body,
              R"({"billingStatus":null,"ref":null,"quantity":null,"size":null,"date":null,"updatedPrintSpecs":null,)"
              R"("newPrintSpecs":null,"deletePrintSpecId":null,"priority":2})");
}

} // namespace
} // namespace oz::test
