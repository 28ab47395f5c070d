/*
 * Drives AttendanceNotifier through loading, polling and check-in against a scripted server, and
 * reads the outcome from its state and from the requests the server recorded. The fixture supplies
 * a fake clock, the server and a repository aimed at it, and each test builds its own notifier on
 * these. Polling follows the fake clock and moves only when a test advances it, while replies
 * travel in real time through the event loop. Hence the tests let replies arrive or settle before
 * they look at the state.
 */
#include "notifiers/attendance_notifier.h"

#include "core/api/intercepted_http_client.h"
#include "providers/attendance_provider.h"
#include "states/attendance_keys.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace oz::test {
namespace {

const QByteArray kShift = R"({"success":true,"data":{"shift":{"id":"s1","employeeId":"e1","date":"2024-03-01T00:00:00.000Z",)"
                          R"("checkInTime":"2024-03-01T08:00:00.000Z","shiftDurationMinutes":0,"workMinutes":0,)"
                          R"("recordedBreakMinutes":0,"policyBreakMinutes":0,"status":"incomplete",)"
                          R"("createdAt":"2024-03-01T08:00:00.000Z","updatedAt":"2024-03-01T08:00:00.000Z"}}})";

// Entries are pasted in as raw JSON, so the caller writes the commas between them.
QByteArray statusesOf(const QByteArray &entries)
{
    return R"({"success":true,"data":[)" + entries + "]}";
}

// The second employee is marked inactive, and the first test still expects two entries: loading
// the list does not drop inactive people.
const QByteArray kTwoStatuses = statusesOf(
    R"({"id":"e1","name":"Ada","email":"ada@x","department":"Design","isCheckedIn":true},)"
    R"({"id":"e2","name":"Bo","email":"bo@x","department":"Print","isCheckedIn":false,"isActive":false})");

// Members are built in the order declared, so the clock is in place before the transport and the
// repository, and is destroyed after them.
class AttendanceNotifierTest : public testing::Test
{
protected:
    AttendanceNotifierTest() : clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0))) {}

    // `count` is the total since the server started, not the number of new requests, so a second
    // call with 1 is met by the first request. The turns take at most about 200 ms and may end
    // sooner, so a slow reply can still be on its way afterwards. A failed ASSERT leaves only this
    // helper, not the calling test.
    void letRepliesArrive(int count)
    {
        ASSERT_TRUE(fixture.server.waitForRequests(count));
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Runs the loop until no request of the holder is running, so none outlives the test.
    static void settle(const AttendanceNotifier &notifier)
    {
        // Measures real time, which the fake clock does not hold back. After three seconds the
        // wait ends without a failure, so the caller's own expectations must notice a stuck
        // request.
        QElapsedTimer waited;
        waited.start();
        while (!notifier.state().pending.empty() && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The suffix matches both the whole list's path and a single employee's, so a count of 0 means
    // that neither was asked for.
    [[nodiscard]] int statusRequests() const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.server.requests())
            count += request.path.endsWith(QStringLiteral("/status")) ? 1 : 0;
        return count;
    }

    tk::FakeClock clock;
    TransportFixture fixture;
    // Takes its base URL from `fixture`, so it must stay declared after it.
    std::shared_ptr<const AttendanceRepository> repo =
        std::make_shared<const AttendanceRepository>(std::make_shared<InterceptedHttpClient>(), fixture.baseUrl());
};

TEST_F(AttendanceNotifierTest, TheStatusListIsLoadingThenFailedThenData)
{
    AttendanceNotifier notifier(repo);
    // Before the first fetch there is neither data nor error, and that reads as loading.
    EXPECT_TRUE(allEmployeeStatusesOf(notifier.state()).isLoading());

    fixture.server.enqueue(ScriptedReply::json(503, "{}"));
    // A failed fetch shows twice: the awaiting caller gets the exception, and the state keeps the
    // message checked below.
    EXPECT_THROW(waitForTask(notifier.fetchAllEmployeeStatuses()), std::runtime_error);
    const EmployeeStatuses failed = allEmployeeStatusesOf(notifier.state());
    EXPECT_TRUE(failed.hasError());
    EXPECT_EQ(failed.errorMessage(), "Request failed with status code 503");

    fixture.server.enqueue(ScriptedReply::json(200, kTwoStatuses));
    waitForTask(notifier.fetchAllEmployeeStatuses());
    const EmployeeStatuses loaded = allEmployeeStatusesOf(notifier.state());
    ASSERT_TRUE(loaded.value());
    EXPECT_EQ(loaded.value()->size(), 2u);
    // The successful load also removes the error the failed one left.
    EXPECT_EQ(notifier.state().errorFor(), std::nullopt);
}

TEST_F(AttendanceNotifierTest, ATickWhileTheListIsPendingSendsNothingAndStoppingCancelsTheTimer)
{
    AttendanceNotifier notifier(repo);
    ScriptedReply slow = ScriptedReply::json(200, kTwoStatuses);
    // Longer than the 200 ms or so letRepliesArrive() can spend, so the request is still pending
    // when the tick comes.
    slow.delay = std::chrono::milliseconds(300);
    fixture.server.route("GET", "/api/attendance/employees/status", slow);
    notifier.startStatusPolling(std::chrono::seconds(15));
    letRepliesArrive(1);
    EXPECT_TRUE(notifier.state().isPending(AttendanceKeys::statuses));

    // One full interval passes at once on the fake clock, so the tick falls due while the real
    // reply is outstanding. The request count staying at 1 shows that the tick was skipped.
    clock.advance(std::chrono::seconds(15));
    letRepliesArrive(1);
    EXPECT_EQ(fixture.server.requestCount(), 1);

    // Compared as a difference, so other timers on the clock don't matter.
    const std::size_t timersBefore = clock.pendingCount();
    notifier.stopStatusPolling();
    EXPECT_EQ(clock.pendingCount(), timersBefore - 1);
    // Stopping ends the timer but not the request under way, whose reply still fills the list.
    settle(notifier);
    EXPECT_TRUE(notifier.state().isLoaded());
}

TEST_F(AttendanceNotifierTest, DisposingTheHolderCancelsItsTimer)
{
    auto notifier = std::make_unique<AttendanceNotifier>(repo);
    fixture.server.route("GET", "/api/attendance/employees/status", ScriptedReply::json(200, kTwoStatuses));
    notifier->startStatusPolling();
    letRepliesArrive(1);
    // The first load finishes before the timers are counted, so the drop by one below belongs to
    // polling and not to a running request.
    settle(*notifier);
    const std::size_t timersBefore = clock.pendingCount();
    notifier->dispose();
    notifier.reset();
    EXPECT_EQ(clock.pendingCount(), timersBefore - 1);
}

TEST_F(AttendanceNotifierTest, ACheckInRefreshesTheEmployeesStatusOnlyAfterAFullLoad)
{
    AttendanceNotifier notifier(repo);
    fixture.server.route("POST", "/api/attendance/check-in", ScriptedReply::json(200, kShift));
    fixture.server.route("GET", "/api/attendance/employees/status", ScriptedReply::json(200, kTwoStatuses));
    fixture.server.route("GET", "/api/attendance/employees/e1/status",
                         ScriptedReply::json(200, R"({"success":true,"data":{"id":"e1","name":"Ada","isCheckedIn":true}})"));

    // No list has been loaded yet: the shift is stored under its own id, but no status request
    // follows.
    const Shift shift = waitForTask(notifier.checkIn(QStringLiteral("e1")));
    EXPECT_EQ(notifier.state().shifts.count(QStringLiteral("s1")), 1u);
    letRepliesArrive(1);
    EXPECT_EQ(statusRequests(), 0);
    // Parsed before comparing, so the order of keys doesn't matter. The timestamp must be sent as
    // an explicit null.
    EXPECT_EQ(tk::Json::parse(fixture.server.requests()[0].body.toStdString()),
              tk::Json::parse(R"({"employeeId":"e1","timestamp":null})"));

    waitForTask(notifier.fetchAllEmployeeStatuses());
    (void)waitForTask(notifier.checkIn(QStringLiteral("e1")));
    // Four in total: the first check-in, the full list, the second check-in, and the status
    // refresh that the loaded list now brings about.
    letRepliesArrive(4);
    settle(notifier);
    // The refresh asks for the one employee who checked in, not for the whole list again.
    EXPECT_EQ(fixture.server.requests().constLast().path, "/api/attendance/employees/e1/status");
    EXPECT_EQ(shift.id, "s1");
}

TEST_F(AttendanceNotifierTest, ARefusedCheckInLeavesTheShiftsAlone)
{
    AttendanceNotifier notifier(repo);
    // The refusal is in the body of a 200 reply, so success must be read from the JSON. The
    // server's own "already in" does not reach the caller; the message is "Check-in failed".
    fixture.server.enqueue(ScriptedReply::json(200, R"({"success":false,"error":"already in"})"));
    try {
        (void)waitForTask(notifier.checkIn(QStringLiteral("e1")));
        // Records a failure if nothing was thrown. The catch is written out so that the message
        // can be checked too.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Check-in failed");
    }
    EXPECT_TRUE(notifier.state().shifts.empty());
    EXPECT_EQ(notifier.state().errors.at(AttendanceKeys::checkInOut(QStringLiteral("e1"))), "Check-in failed");
}

} // namespace
} // namespace oz::test
