/*
 * Covers the operations that change tasks and how an accepted change spreads to the copies held by
 * lanes, other caches, the un-paged holder and the printer holder. A test scripts routes, loads
 * the holders it needs, then calls the notifier directly or goes through TaskCacheProvider, whose
 * setTaskState also keeps the printer holder in step. It then reads the copies and the requests
 * sent. Setting a route again replaces its reply, which is how one test goes from a refusal to an
 * acceptance. Outcomes are often read as text through failureOf, where "no failure" stands for
 * success.
 */
#include "notifiers/task_cache_notifier.h"

#include "core/api/websocket_clients/message_web_socket_client.h"
#include "notifiers/task_event_feed.h"
#include "providers/message_provider.h"
#include "providers/printer_provider.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Both texts are compared word for word. The first applies to a cancelled task that is printing,
// the second to one in the other stages tried here.
const char *kCancelledWhilePrinting = "This task is cancelled. Its print job can only be stopped or finished.";
const char *kCancelled = "This task is cancelled. Change its billing status to move it between stages.";

// Makes a row that belongs to no lane, as a caller might hold one.
TaskRow rowOf(const tk::Json &json)
{
    return makeTaskRow(Task::fromJson(json));
}

// A lane reply wraps its tasks in an object, whereas the un-paged /tasks route answers with a bare
// array.
QByteArray laneOf(const tk::Json &tasks)
{
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

// The default filter's cache over a loopback server, with the printer holder beside it.
class TaskCacheOperationsTest : public testing::Test
{
protected:
    // The counts route must be set before the first state() call, which builds the cache and
    // starts its counts load. Waiting for that load here keeps its reply from changing the state
    // in the middle of a test.
    TaskCacheOperationsTest()
    {
        routes.set("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, "{}"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return !state().isLoadingCounts; }, 5000));
    }

    TaskCacheNotifier &cache() { return container.notifier(taskCacheProvider(TaskFilter{})); }
    const FilteredTaskCacheState &state() { return container.read(taskCacheProvider(TaskFilter{})); }
    PrinterNotifier &printers() { return container.notifier(printerNotifierProvider); }

    // Loads the stage's lane with `tasks`.
    void loadLane(TaskStatus stage, const tk::Json &tasks)
    {
        // The route ignores the query, so it gives these same tasks to any stage or filter asked
        // for later; tests with a second cache rely on that. A lane that is already loaded is not
        // fetched again, so a second call for the same stage would not replace its rows.
        routes.set("GET", QStringLiteral("/tasks/v2/cached"), ScriptedReply::json(200, laneOf(tasks)));
        waitForTask(cache().loadPage(0, stage));
    }

    // Printer "a" thought to print task `job`, printer "b" free.
    void loadPrinters(std::optional<int> job)
    {
        // With std::nullopt as `job` both printers are free.
        const tk::Json list = tk::Json::array({printerJson("a", "active", job), printerJson("b")});
        // The full list and the active list are given the same two printers, so the holder gets
        // one consistent picture from either route.
        routes.set("GET", QStringLiteral("/printers"), ScriptedReply::json(200, bodyOf(list)));
        routes.set("GET", QStringLiteral("/printers/active"),
                             ScriptedReply::json(200, bodyOf({{"activePrinters", list}, {"totalPrintersCount", 2}})));
        waitForTask(printers().fetchPrinters());
    }

    // The result of the search is dereferenced unchecked, so loadPrinters must have run and the id
    // must be "a" or "b".
    [[nodiscard]] std::optional<int> jobOf(const char *printerId)
    {
        const auto &held = container.read(printerNotifierProvider).printers;
        return std::ranges::find(held, QString::fromLatin1(printerId), &Printer::id)->currentJobId();
    }

    [[nodiscard]] int requestsOf(const QByteArray &method) const
    {
        return int(std::ranges::count_if(fixture.server.requests(), [&method](const RecordedRequest &r) { return r.method == method; }));
    }

    // Leaves out GET, so lane loads and task lookups do not disturb the count of changes sent.
    [[nodiscard]] int changingRequests() const { return requestsOf("PUT") + requestsOf("POST") + requestsOf("PATCH"); }
    // Takes the last request whatever its method, so it has to be read before anything else is
    // sent.
    [[nodiscard]] tk::Json lastBody() const { return tk::Json::parse(fixture.server.requests().constLast().body.toStdString()); }

    TransportFixture fixture;
    // Holds on to the server above, so it must be declared after the fixture.
    ScriptedRoutes routes{fixture.server};
    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    // Never connected: the message window is filled over REST.
    std::shared_ptr<MessageWebSocketClient> messages = std::make_shared<MessageWebSocketClient>(fixture.baseUrl(), &noToken);
    // Declared last and so destroyed first, before the feed, the message client and the server its
    // providers use.
    tk::ProviderContainer container{
        {taskEventFeedProvider.overrideWithValue(feed), messageWebSocketClientProvider.overrideWithValue(messages)}};
};

TEST_F(TaskCacheOperationsTest, ACancelledBillingRefusesTheMovesItBlocksWithoutARequest)
{
    // `printerGiven` selects startPrint on printer "a" and leaves `target` unused; otherwise the
    // row is a progressStage to `target`.
    struct Case {
        const char *name;
        std::string stage;
        TaskStatus target;
        bool printerGiven;
        std::string expected;
    };
    // The server would accept the move, so a refusal below can come from the cache alone.
    routes.set("PUT", QStringLiteral("/tasks/1/progress-stage"), ScriptedReply::json(200, "{}"));
    // A cancelled task in printing may go back to waiting or on to printed, the two ways its job
    // ends. Moving on to finishing or starting again is refused, and from the other stages listed
    // no move passes.
    const std::vector<Case> cases{
        {"printing_back_to_waiting", "printing", TaskStatus::waitingPrinting, false, "no failure"},
        {"printing_to_printed", "printing", TaskStatus::printingCompleted, false, "no failure"},
        {"printing_to_finishing", "printing", TaskStatus::finishing, false, kCancelledWhilePrinting},
        {"printing_restarted", "printing", TaskStatus::printing, true, kCancelledWhilePrinting},
        {"designing_forward", "designing", TaskStatus::waitingApproval, false, kCancelled},
        {"waiting_started", "waitingPrinting", TaskStatus::printing, true, kCancelled},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const TaskRow task = rowOf(withFields(taskJson(1, row.stage), {{"billingStatus", "cancelled"}}));
        const int before = changingRequests();
        const std::string failure = row.printerGiven ? failureOf(cache().startPrint(QStringLiteral("a"), task))
                                                     : failureOf(cache().progressStage(row.target, task));
        EXPECT_EQ(failure, row.expected);
        // An accepted move sends one changing request. A refused one sends none, so the check has
        // to come before the call to the server.
        EXPECT_EQ(changingRequests(), before + (row.expected == "no failure" ? 1 : 0));
    }
}

TEST_F(TaskCacheOperationsTest, ANameAnotherCachedTaskHasIsNotSent)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(1), taskJson(2)}));
    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(200, "{}"));
    // This row is kept for the three updates below and still has its original name, "Task 1".
    const TaskRow first = state().getLocalTask(1);

    // "Task 2" belongs to the other cached task, so the name is dropped. Nothing else was changed,
    // which leaves nothing to send, and the call ends without a failure.
    waitForTask(cache().update(first, {.name = QStringLiteral("Task 2")}));
    EXPECT_EQ(changingRequests(), 0);

    waitForTask(cache().update(first, {.name = QStringLiteral("Task 2"), .date = DateTime::local({.year = 2026, .month = 5, .day = 1})}));
    ASSERT_EQ(changingRequests(), 1);
    // The taken name is dropped from the request, but the rest of the edit still goes out.
    EXPECT_FALSE(lastBody().contains("name"));
    EXPECT_EQ(lastBody()["date"], "2026-05-01T00:00:00.000");

    // Its own name, or a new one, is sent, and the name change ends with the reply.
    waitForTask(cache().update(first, {.name = QStringLiteral("Task 1")}));
    EXPECT_EQ(lastBody()["name"], "Task 1");
    // The mark for a running name change must be gone once the reply is in.
    EXPECT_TRUE(state().edits->taskNameChangeEventsUnderway().empty());
}

TEST_F(TaskCacheOperationsTest, AFailedEditTakesBackItsNameChangeCreationAndDeletionMarks)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(1)}));
    const TaskRow task = state().getLocalTask(1);
    const PrintSpec created = PrintSpec::create(1, QString(), QStringLiteral("20×0 cm"));
    const PrintSpec other = PrintSpec::create(1, QString(), QStringLiteral("30×0 cm"));
    // Set by hand to stand for a second edit of the same task whose creation is still open.
    state().edits->addCurrentlyCreatingSpecs(1, {other.id()});
    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(500, R"({"message":"Spec is locked"})"));
    // One edit with three kinds of marks, so the failure has to undo each of them. The failure's
    // text is the reply's "message" field.
    EXPECT_EQ(failureOf(cache().update(task, {.name = QStringLiteral("Banner"),
                                              .newPrintSpecs = std::vector<PrintSpec>{created},
                                              .deletePrintSpecId = 5})),
              "Spec is locked");
    EXPECT_FALSE(state().edits->isCurrentlyDeletingSpec(5));
    // Only the ids of the failed edit may be removed. Clearing the marks of the whole task would
    // also take the other edit's spec.
    EXPECT_FALSE(state().edits->isCurrentlyCreatingSpec(1, created.id()));
    EXPECT_TRUE(state().edits->isCurrentlyCreatingSpec(1, other.id())); // another edit's creation is still out
    EXPECT_TRUE(state().edits->taskNameChangeEventsUnderway().empty());

    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(200, "{}"));
    waitForTask(cache().update(task, {.deletePrintSpecId = 5}));
    // After an accepted deletion the mark stays, where a failed one takes it back.
    EXPECT_EQ(state().edits->currentlyDeletingSpecs(), (std::vector<std::pair<int, bool>>{{5, true}}));
}

TEST_F(TaskCacheOperationsTest, NewSpecsAreMarkedAsBeingCreatedUntilTheServersEcho)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(1)}));
    const PrintSpec spec = PrintSpec::create(2, QStringLiteral("Front"), QStringLiteral("100x50 cm"));
    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(200, "{}"));
    waitForTask(cache().update(state().getLocalTask(1), {.newPrintSpecs = std::vector<PrintSpec>{spec}}));
    // The reply to the update does not end the mark, because the new spec has not yet come back
    // from the server.
    EXPECT_TRUE(state().edits->isCurrentlyCreatingSpec(1, spec.id()));
    // The spec's local id is sent along, the same id its creation mark is kept under.
    EXPECT_EQ(lastBody()["newPrintSpecs"][0]["tempLocalId"], spec.id());
    EXPECT_EQ(lastBody()["priority"], nullptr);
}

TEST_F(TaskCacheOperationsTest, ATaskTheServerNoLongerHasIsRefusedBeforeAnyChange)
{
    loadPrinters(std::nullopt);
    // No lane holds task 7, so the entry point asks the server, and an empty 204 means the task is
    // gone.
    routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(204, ""));
    // Without a printer the call is a plain stage move, with one it is a print start. Both routes
    // must stop at the missing task.
    for (const std::optional<QString> &printer : {std::optional<QString>(), std::optional(QStringLiteral("a"))}) {
        SCOPED_TRACE(printer.value_or(QStringLiteral("no printer")).toStdString());
        const TaskStatus target = printer ? TaskStatus::printing : TaskStatus::finishing;
        EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 7, target, printer)), "This task no longer exists");
    }
    // Nothing that changes data was sent for either attempt; the lookup itself is a GET and is not
    // counted.
    EXPECT_EQ(changingRequests(), 0);
    // The same missing task now gives the printer message, so the missing printer id is noticed
    // before the task's absence is reported.
    EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 7, TaskStatus::printing)),
              "Printer ID must be provided when progressing task to printing status");
}

TEST_F(TaskCacheOperationsTest, ThePrinterHolderFollowsOnlyAnAcceptedChange)
{
    loadPrinters(std::nullopt);
    loadLane(TaskStatus::waitingPrinting, tk::Json::array({taskJson(4, "waitingPrinting")}));
    // A refusal from the server, so neither the printer holder nor the task's row may show the
    // start.
    routes.set("POST", QStringLiteral("/tasks/4/start-print"), ScriptedReply::json(409, R"({"message":"Printer offline"})"));
    EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printing, QStringLiteral("b"))),
              "Printer offline");
    EXPECT_EQ(jobOf("b"), std::nullopt);
    EXPECT_EQ(state().getLocalTask(4)->status(), TaskStatus::waitingPrinting);

    routes.set("POST", QStringLiteral("/tasks/4/start-print"), ScriptedReply::json(200, "{}"));
    waitForTask(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printing, QStringLiteral("b")));
    EXPECT_EQ(jobOf("b"), 4);
    // The reply is an empty object, so the printer, the stage and the start time are filled in by
    // the cache itself.
    EXPECT_EQ(state().getLocalTask(4)->printerId, "b");
    EXPECT_EQ(state().getLocalTask(4)->status(), TaskStatus::printing);
    EXPECT_TRUE(state().getLocalTask(4)->actualProductionStartTime.has_value());

    routes.set("PUT", QStringLiteral("/tasks/4/progress-stage"), ScriptedReply::json(500, "{}"));
    // The 500 carries no message, so the failure falls back to the general text for a move.
    EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printingCompleted)),
              TaskRepo::kMoveFailed);
    // The refused move must leave the printer on its job.
    EXPECT_EQ(jobOf("b"), 4);

    routes.set("PUT", QStringLiteral("/tasks/4/progress-stage"), ScriptedReply::json(200, "{}"));
    // Leaving the printing stage takes two requests, the move and the release of the printer, so
    // both routes are needed.
    routes.set("PUT", QStringLiteral("/tasks/4/unassign-printer"), ScriptedReply::json(200, "{}"));
    waitForTask(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printingCompleted));
    // With both accepted, the printer holder, the row's printer and its stage change together.
    EXPECT_EQ(jobOf("b"), std::nullopt);
    EXPECT_EQ(state().getLocalTask(4)->printerId, std::nullopt);
    EXPECT_EQ(state().getLocalTask(4)->status(), TaskStatus::printingCompleted);
}

TEST_F(TaskCacheOperationsTest, AStartedPrintReconcilesAPrinterThoughtBusy)
{
    // The printer still seems to print task 9, which the server has already released.
    loadPrinters(9);
    loadLane(TaskStatus::waitingPrinting, tk::Json::array({taskJson(4, "waitingPrinting")}));
    routes.set("POST", QStringLiteral("/tasks/4/start-print"), ScriptedReply::json(200, "{}"));
    // A printer that looks busy does not block the start on this side; the server's answer
    // decides.
    EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printing, QStringLiteral("a"))),
              "no failure");
    // The holder's job goes from 9 to 4, so an accepted start overwrites what was thought before.
    EXPECT_EQ(jobOf("a"), 4);
}

TEST_F(TaskCacheOperationsTest, AStageMoveReleasesThePrinterAndAFailedReleaseDoesNotFailIt)
{
    loadLane(TaskStatus::printing, tk::Json::array({withFields(taskJson(4, "printing"), {{"printerId", "a"}})}));
    routes.set("PUT", QStringLiteral("/tasks/4/progress-stage"), ScriptedReply::json(200, "{}"));
    // The move is accepted and the release that goes with it fails.
    routes.set("PUT", QStringLiteral("/tasks/4/unassign-printer"), ScriptedReply::json(500, "{}"));
    // waitForTask would throw if the failed release reached the caller, so returning normally is
    // part of the check.
    waitForTask(cache().progressStage(TaskStatus::printingCompleted, state().getLocalTask(4)));
    // The row keeps its printer because the server has not released it.
    EXPECT_EQ(state().getLocalTask(4)->printerId, "a");

    routes.set("PUT", QStringLiteral("/tasks/4/unassign-printer"), ScriptedReply::json(200, "{}"));
    // The row still names a printer, so repeating the move tries the release again, this time with
    // success.
    waitForTask(cache().progressStage(TaskStatus::printingCompleted, state().getLocalTask(4)));
    EXPECT_EQ(fixture.server.requests().constLast().body, R"({"status":"printingCompleted"})");
    EXPECT_EQ(state().getLocalTask(4)->printerId, std::nullopt);
    // The realtime event that follows moves it between lanes.
    ASSERT_TRUE(state().cachedTasks.find(TaskStatus::printing)->positionOf(4).has_value());
}

TEST_F(TaskCacheOperationsTest, ATaskNoLaneHoldsChangesNothingHereWhenReleasedOrStarted)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(1)}));
    // Copied before the calls, since state() refers to the live value.
    const FilteredTaskCacheState before = state();
    // Has a printer but is in no lane, so the move has something to release on the server and no
    // row to update here.
    const TaskRow stranger = rowOf(withFields(taskJson(8, "printing"), {{"printerId", "a"}}));
    routes.set("PUT", QStringLiteral("/tasks/8/progress-stage"), ScriptedReply::json(200, "{}"));
    routes.set("PUT", QStringLiteral("/tasks/8/unassign-printer"), ScriptedReply::json(200, "{}"));
    routes.set("POST", QStringLiteral("/tasks/8/start-print"), ScriptedReply::json(200, "{}"));
    EXPECT_EQ(failureOf(cache().progressStage(TaskStatus::printingCompleted, stranger)), "no failure");
    EXPECT_EQ(failureOf(cache().startPrint(QStringLiteral("b"), stranger)), "no failure");
    // Compares the lanes alone, which is where a task unknown to them must not turn up.
    EXPECT_EQ(state().cachedTasks, before.cachedTasks);
    // The move and the release; the print start is a POST and is not in this number.
    EXPECT_EQ(requestsOf("PUT"), 2);
}

// A task no lane holds may be on screen from the un-paged holder, or as the row the caller
// holds: both show a start or a billing change as soon as the server accepted it.
TEST_F(TaskCacheOperationsTest, AStartOrBillingChangeOnATaskNoLaneHoldsShowsAtOnce)
{
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(8, "waitingPrinting")}))));
    // Puts task 8 in the un-paged holder, which is separate from the cache's lanes.
    waitForTask(container.notifier(taskNotifierProvider).loadAll());
    // Reads the holder anew on each call, because a change replaces the row and an old one keeps
    // its old values.
    const auto held = [this] { return container.read(taskNotifierProvider).taskById(8); };
    const TaskRow stranger = held();
    ASSERT_TRUE(stranger);
    // Makes sure the task really is in no lane, or the rest would test the ordinary case.
    ASSERT_FALSE(state().getLocalTask(8));

    routes.set("POST", QStringLiteral("/tasks/8/start-print"), ScriptedReply::json(200, "{}"));
    // The returned row is for a caller that holds its own copy, and it must agree with the
    // holder's, so the loop checks both.
    const TaskRow printing = waitForTask(cache().startPrint(QStringLiteral("b"), stranger));
    for (const TaskRow &row : {printing, held()}) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->status(), TaskStatus::printing);
        EXPECT_EQ(row->printerId, QStringLiteral("b"));
        EXPECT_TRUE(row->actualProductionStartTime.has_value());
    }

    routes.set("PUT", QStringLiteral("/tasks/8/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":true})"));
    // Starts from the row the print start returned, since `stranger` still says waitingPrinting.
    const TaskCacheNotifier::BillingChange billed = waitForTask(cache().setBillingStatus(BillingStatus::cancelled, true, printing));
    EXPECT_TRUE(billed.stoppedPrinting);
    for (const TaskRow &row : {billed.task, held()}) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->billingStatus, BillingStatus::cancelled);
        // The reply says only that printing stopped. The cache turns that into the waiting stage
        // without a printer, on the returned row and in the holder.
        EXPECT_EQ(row->status(), TaskStatus::waitingPrinting);
        EXPECT_EQ(row->printerId, std::nullopt);
    }
    EXPECT_FALSE(state().getLocalTask(8)) << "no lane takes the task before its realtime event";
}

TEST_F(TaskCacheOperationsTest, ABillingChangeThatStoppedPrintingLeavesTheTaskWaitingWithoutAPrinter)
{
    loadLane(TaskStatus::printing, tk::Json::array({withFields(taskJson(4, "printing"), {{"printerId", "a"}}), taskJson(5, "printing")}));
    routes.set("PUT", QStringLiteral("/tasks/4/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":true})"));
    // The flag asks the server to stop the print and is sent as "stopPrinting"; the result reports
    // what the reply says was done.
    EXPECT_TRUE(waitForTask(cache().setBillingStatus(BillingStatus::cancelled, true, state().getLocalTask(4))).stoppedPrinting);
    EXPECT_EQ(lastBody(), (tk::Json{{"billingStatus", "cancelled"}, {"stopPrinting", true}}));
    const TaskRow stopped = state().getLocalTask(4);
    EXPECT_EQ(stopped->billingStatus, BillingStatus::cancelled);
    // The new stage shows on the row before any realtime event has come.
    EXPECT_EQ(stopped->status(), TaskStatus::waitingPrinting);
    EXPECT_EQ(stopped->printerId, std::nullopt);

    routes.set("PUT", QStringLiteral("/tasks/5/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":false})"));
    // Here the reply says that nothing was stopped, so the billing status changes and the task
    // stays in printing.
    EXPECT_FALSE(waitForTask(cache().setBillingStatus(BillingStatus::invoiced, false, state().getLocalTask(5))).stoppedPrinting);
    EXPECT_EQ(state().getLocalTask(5)->billingStatus, BillingStatus::invoiced);
    EXPECT_EQ(state().getLocalTask(5)->status(), TaskStatus::printing);
}

TEST_F(TaskCacheOperationsTest, ReadingADiscussionMarksItUpToTheNewestHeldMessage)
{
    // Both tasks have unread messages, but messages will be held for task 4 alone.
    loadLane(TaskStatus::pending, tk::Json::array({withFields(taskJson(4), {{"unreadCount", 3}}), withFields(taskJson(5), {{"unreadCount", 2}})}));
    const auto message = [](int id) {
        return tk::Json{{"id", id}, {"message", "m"}, {"date", "2024-03-01T08:00:00.000Z"}, {"user", {{"id", "u9"}, {"name", "Bo"}}},
                        {"taskId", 4}};
    };
    // Two messages for task 4, 31 and 30, so the mark has a choice to make.
    routes.set("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, bodyOf(tk::Json::array({message(31), message(30)}))));
    (void)waitForTask(container.notifier(messageNotifierProvider).getRecent(4));

    routes.set("PATCH", QStringLiteral("/tasks/4/read"), ScriptedReply::json(200, "{}"));
    waitForTask(cache().updateMessageReadStatus(4));
    EXPECT_EQ(state().getLocalTask(4)->unreadCount, 0);
    // Of the held 31 and 30 the newer is sent, which marks the discussion read up to 31.
    EXPECT_EQ(lastBody(), (tk::Json{{"lastSeenMessageId", 31}}));

    // Without a held message of its discussion, or without the task, nothing happens; a
    // refused mark is not the caller's concern.
    const int marks = requestsOf("PATCH");
    // Task 5 is in the lane but has no held message, so there is no id to send and its 2 unread
    // stay.
    waitForTask(cache().updateMessageReadStatus(5));
    // Task 9 is in no lane.
    waitForTask(cache().updateMessageReadStatus(9));
    EXPECT_EQ(requestsOf("PATCH"), marks);
    EXPECT_EQ(state().getLocalTask(5)->unreadCount, 2);
    routes.set("PATCH", QStringLiteral("/tasks/4/read"), ScriptedReply::json(500, R"({"message":"down"})"));
    // The refused mark is swallowed, so a caller cannot learn of it from this call.
    EXPECT_EQ(failureOf(cache().updateMessageReadStatus(4)), "no failure");
}

TEST_F(TaskCacheOperationsTest, AStageMoveOfATaskOnlyTheUnPagedHolderHoldsReachesItsCopyAndItsPrinter)
{
    // Printer "a" is thought to print task 4, matching the task's own printerId below.
    loadPrinters(4);
    TaskNotifier &tasks = container.notifier(taskNotifierProvider);
    const tk::Json printing = withFields(taskJson(4, "printing"), {{"printerId", "a"}});
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array({printing}))));
    waitForTask(tasks.loadAll());
    // No lane holds the task: the entry point asks the server for it first.
    routes.set("GET", QStringLiteral("/tasks/4"), ScriptedReply::json(200, bodyOf(printing)));
    routes.set("PUT", QStringLiteral("/tasks/4/progress-stage"), ScriptedReply::json(500, "{}"));
    // The lookup succeeds and the move is refused, so the holder's copy and the printer must both
    // stay as they were.
    EXPECT_EQ(failureOf(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printingCompleted)),
              TaskRepo::kMoveFailed);
    EXPECT_EQ(container.read(taskByIdProviderSimple(4))->status(), TaskStatus::printing);
    EXPECT_EQ(jobOf("a"), 4);

    routes.set("PUT", QStringLiteral("/tasks/4/progress-stage"), ScriptedReply::json(200, "{}"));
    routes.set("PUT", QStringLiteral("/tasks/4/unassign-printer"), ScriptedReply::json(200, "{}"));
    waitForTask(TaskCacheProvider::setTaskState(container.ref(), 4, TaskStatus::printingCompleted));
    // Read again after the move, because the row read earlier would not change.
    const TaskRow held = container.read(taskByIdProviderSimple(4));
    EXPECT_EQ(held->status(), TaskStatus::printingCompleted);
    EXPECT_EQ(held->printerId, std::nullopt);
    // The printer is released in the holder even though no lane knew the task.
    EXPECT_EQ(jobOf("a"), std::nullopt);
}

TEST_F(TaskCacheOperationsTest, AnAcceptedPriorityOrBillingReachesEveryLiveCacheAndTheUnPagedHolder)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(7)}));
    // A second live cache with its own filter. The lane route set above answers it with the same
    // task 7.
    TaskCacheNotifier &project = container.notifier(taskCacheProvider(TaskFilter{.projectId = QStringLiteral("p1")}));
    waitForTask(project.loadPage(0, TaskStatus::pending));
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array({taskJson(7)}))));
    waitForTask(container.notifier(taskNotifierProvider).loadAll());
    // The three places that hold the task: the default cache, the project's cache and the un-paged
    // holder. They are read on each call, so a check after a change sees the new rows.
    const auto copies = [&] {
        return std::vector<TaskRow>{state().getLocalTask(7), project.state().getLocalTask(7),
                                    container.read(taskNotifierProvider).taskById(7)};
    };

    // A refused priority changes no copy.
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(500, R"({"message":"Busy"})"));
    // The refused change must not show anywhere, so the copies are updated only once the server
    // has accepted.
    EXPECT_EQ(failureOf(TaskCacheProvider::setPriority(container.ref(), state().getLocalTask(7), TaskPriority::urgent)), "Busy");
    for (const TaskRow &copy : copies())
        EXPECT_EQ(copy->priority, TaskPriority::normal);

    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
    // Kept to compare with later: the change must produce a new row and leave this one at normal.
    const TaskRow before = state().getLocalTask(7);
    const TaskRow saved = waitForTask(TaskCacheProvider::setPriority(container.ref(), before, TaskPriority::urgent));
    EXPECT_EQ(saved->priority, TaskPriority::urgent);
    EXPECT_EQ(before->priority, TaskPriority::normal) << "rows are never written in place";
    for (const TaskRow &copy : copies())
        EXPECT_EQ(copy->priority, TaskPriority::urgent);

    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":false})"));
    const TaskCacheNotifier::BillingChange billed =
        waitForTask(TaskCacheProvider::setBillingStatus(container.ref(), state().getLocalTask(7), BillingStatus::foc, false));
    EXPECT_EQ(billed.task->billingStatus, BillingStatus::foc);
    for (const TaskRow &copy : copies()) {
        EXPECT_EQ(copy->billingStatus, BillingStatus::foc);
        // The billing change must build on the current row. Starting from an older one would bring
        // the priority back from urgent to normal.
        EXPECT_EQ(copy->priority, TaskPriority::urgent);
    }
}

TEST_F(TaskCacheOperationsTest, AnAcceptedNameAndDateShowInTheTasksCopies)
{
    loadLane(TaskStatus::pending, tk::Json::array({taskJson(1)}));
    TaskCacheNotifier &project = container.notifier(taskCacheProvider(TaskFilter{.projectId = QStringLiteral("p1")}));
    // Loads the same task into a second cache, so the accepted edit has two copies to reach.
    waitForTask(project.loadPage(0, TaskStatus::pending));
    const DateTime day = DateTime::local({.year = 2026, .month = 5, .day = 1});

    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(500, R"({"message":"Locked"})"));
    // A refused name leaves the row's name as it was.
    EXPECT_EQ(failureOf(cache().update(state().getLocalTask(1), {.name = QStringLiteral("Banner")})), "Locked");
    EXPECT_EQ(state().getLocalTask(1)->name, QStringLiteral("Task 1"));

    routes.set("PUT", QStringLiteral("/tasks/1"), ScriptedReply::json(200, "{}"));
    // The trailing space is deliberate: the copies must show the name unaltered.
    waitForTask(cache().update(state().getLocalTask(1), {.name = QStringLiteral("Banner "), .date = day}));
    for (const TaskRow &copy : {state().getLocalTask(1), project.state().getLocalTask(1)}) {
        EXPECT_EQ(copy->name, QStringLiteral("Banner ")) << "as typed";
        // The edit's date appears as the row's `created` value.
        EXPECT_EQ(copy->created, std::optional(day));
    }
}

} // namespace
} // namespace oz::test
