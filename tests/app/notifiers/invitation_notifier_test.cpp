/*
 * Checks how the invitation notifier loads, accepts, sends and cancels invitations, and how it
 * keeps one list in step with the server's answers. Each test scripts replies, waits for the
 * notifier's task and compares the held invitations, the error and success flags and the requests
 * received. Time is a fake clock moved by hand, which lets the tests cover the pause between loads
 * and an accept that waits behind a stalled operation without really waiting.
 */
#include "notifiers/invitation_notifier.h"

#include "core/api/http_transport.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace oz::test {
namespace {

// The invitation is always pending, with role member in organization o1, so any other status seen
// in a test came from the notifier.
QByteArray invitationJson(const char *id, const char *email, const char *token)
{
    // All three values go in through one arg call, so a percent sign inside a value is not taken
    // for another placeholder.
    return QStringLiteral(R"({"id":"%1","email":"%2","status":"pending","role":"member","organization":{"id":"o1","name":"Acme"},"token":"%3"})")
        .arg(QLatin1String(id), QLatin1String(email), QLatin1String(token))
        .toUtf8();
}

QByteArray listOf(const QByteArray &entries)
{
    return R"({"data":[)" + entries + "]}";
}

class InvitationNotifierTest : public testing::Test
{
protected:
    InvitationNotifierTest() : clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0))) {}

    // Goes second by second and runs the event loop after each step. Work resumed by one timer can
    // then set another that falls due in a later step, which a single jump would not allow for.
    void advanceSeconds(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            clock.advance(std::chrono::seconds(1));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Reads the state afresh on each call, so it shows the status after the latest step.
    [[nodiscard]] Invitation heldInvitation() const { return notifier.state().invitations.at(0); }

    // Declared first, so the fake time is in place before the server and the notifier are built
    // and is removed after both.
    tk::FakeClock clock;
    TransportFixture fixture;
    InvitationNotifier notifier{std::make_shared<const InvitationRepository>()};
};

TEST_F(InvitationNotifierTest, TheUsersOwnInvitationsAreAskedForAtMostEvery20Seconds)
{
    // A route answers each matching request, whereas an enqueued reply is used up by one.
    fixture.server.route("GET", "/invitations/me", ScriptedReply::json(200, listOf(invitationJson("i1", "ada@x", "t1"))));
    waitForTask(notifier.fetchMyInvitations());
    EXPECT_EQ(fixture.server.requestCount(), 1);
    EXPECT_EQ(notifier.state().lastGetUserInvitations, clock.now());

    // Exactly 20 seconds is still too soon. One second more, 21 in all, lets the request out.
    advanceSeconds(20);
    waitForTask(notifier.fetchMyInvitations());
    EXPECT_EQ(fixture.server.requestCount(), 1);

    advanceSeconds(1);
    waitForTask(notifier.fetchMyInvitations());
    EXPECT_EQ(fixture.server.requestCount(), 2);
    EXPECT_EQ(notifier.state().getUserInvitations(QStringLiteral("ada@x")).size(), 1u);
    // Addresses are matched with regard to case.
    EXPECT_TRUE(notifier.state().getUserInvitations(QStringLiteral("ADA@x")).empty());
}

TEST_F(InvitationNotifierTest, AFailedLoadOfTheUsersInvitationsMayBeRetriedAtOnce)
{
    fixture.server.enqueue(ScriptedReply::json(500, R"({"message":"down"})"));
    waitForTask(notifier.fetchMyInvitations());
    EXPECT_EQ(notifier.state().error, "down");
    EXPECT_FALSE(notifier.state().isLoading);

    // The clock has not moved since the failure, so a failed load does not start the 20 second
    // pause.
    fixture.server.enqueue(ScriptedReply::json(200, listOf({})));
    waitForTask(notifier.fetchMyInvitations());
    EXPECT_EQ(fixture.server.requestCount(), 2);
    EXPECT_EQ(notifier.state().error, std::nullopt);
}

TEST_F(InvitationNotifierTest, TheOrganizationsInvitationsLoadOnceAndMergeIntoTheHeldOnes)
{
    fixture.server.route("GET", "/invitations/me",
                         ScriptedReply::json(200, listOf(invitationJson("i1", "ada@x", "t1") + "," + invitationJson("i9", "held@x", "t9"))));
    waitForTask(notifier.fetchMyInvitations());
    // The reply brings a new i2 and a changed i1, and leaves out i9. The merged list is the
    // server's entries in the server's order, then the held ones it did not name: i2, i1, i9.
    fixture.server.route("GET", "/invitations/organization",
                         ScriptedReply::json(200, listOf(invitationJson("i2", "bo@x", "t2") + "," + invitationJson("i1", "ada@new", "t1"))));
    const std::vector<Invitation> held = waitForTask(notifier.fetchInvitations());
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].id, "i2");
    EXPECT_EQ(held[1].email, "ada@new") << "the server's copy replaces the held one";
    EXPECT_EQ(held[2].id, "i9") << "a held invitation the server does not list stays";
    EXPECT_FALSE(notifier.state().isLoading);

    // Answered from the held list: the 2 requests are one for the user's own invitations and one
    // for the organization's.
    EXPECT_EQ(waitForTask(notifier.fetchInvitations()).size(), 3u);
    EXPECT_EQ(fixture.server.requestCount(), 2) << "loaded once per sign-in";
}

TEST_F(InvitationNotifierTest, AcceptingMarksTheInvitationByTheServersAnswer)
{
    // The slash and question mark in the token must be percent-encoded, or the accept path would
    // gain a segment and a query.
    fixture.server.enqueue(ScriptedReply::json(200, listOf(invitationJson("i1", "ada@x", "A/B?c"))));
    waitForTask(notifier.fetchMyInvitations());

    // No answer at all (the connection is dropped however often it is tried): the invitation
    // stays pending and the failure is shown.
    bool dropping = true;
    // The fallback answers when nothing is enqueued, so each retry is dropped as well. It reads
    // the flag by reference, and clearing the flag below ends the dropping.
    fixture.server.setFallback([&dropping](const RecordedRequest &) {
        return dropping ? ScriptedReply::dropped() : ScriptedReply::json(404, "{}");
    });
    waitForTask(notifier.acceptInvitation(heldInvitation()));
    EXPECT_EQ(fixture.server.requests().constLast().path, "/invitations/accept/A%2FB%3Fc");
    EXPECT_EQ(heldInvitation().status, InvitationStatus::pending);
    EXPECT_TRUE(notifier.state().error.has_value());
    EXPECT_FALSE(notifier.state().success);
    dropping = false;

    // A 410 is a final answer, so the invitation becomes cancelled and the server's own message is
    // shown.
    fixture.server.enqueue(ScriptedReply::json(410, R"({"message":"Invitation expired"})"));
    waitForTask(notifier.acceptInvitation(heldInvitation()));
    EXPECT_EQ(heldInvitation().status, InvitationStatus::cancelled);
    EXPECT_EQ(notifier.state().error, "Invitation expired");
    EXPECT_FALSE(notifier.state().isLoading);

    // The invitation is held as cancelled by now, yet the accept is still sent and the 200 makes
    // it accepted: the status follows the server's last answer.
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(notifier.acceptInvitation(heldInvitation()));
    EXPECT_EQ(heldInvitation().status, InvitationStatus::accepted);
    EXPECT_TRUE(notifier.state().success);
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()), tk::Json::parse(R"({"placeholder":null})"));
}

// A running operation ends at its request's time limit at the latest, before an accept made
// after it would give up waiting for it: the accept then goes out.
TEST_F(InvitationNotifierTest, AnAcceptWaitsForARunningOperationToEnd)
{
    // If a request could outlast the accept's patience, the accept would give up with kStillBusy
    // and the test below would have no ground. This stops the build when the two limits are
    // changed out of step.
    static_assert(HttpTransport::kTimeLimit <= InvitationNotifier::kAcceptWaitLimit);
    // The server takes the request and never replies, so only the time limit can end the fetch.
    fixture.server.enqueue(ScriptedReply::silent());
    auto stalled = notifier.fetchMyInvitations();
    // The fetch must be out and waiting before the clock moves, since its time limit is measured
    // against that clock.
    ASSERT_TRUE(fixture.server.waitForRequests(1));
    ASSERT_TRUE(runUntilIdle());
    ASSERT_TRUE(notifier.state().isLoading);

    advanceSeconds(2);
    auto accept = notifier.acceptInvitation(Invitation{.id = QStringLiteral("i1"), .token = QStringLiteral("t1")});
    // Two seconds have passed already, so this stops one second short of the time limit: 2 +
    // (limit - 3) = limit - 1. The division turns milliseconds into seconds.
    advanceSeconds(static_cast<int>(HttpTransport::kTimeLimit.count() / 1000) - 3);
    EXPECT_EQ(fixture.server.requestCount(), 1) << "nothing is sent while the operation runs";
    fixture.server.enqueue(ScriptedReply::json(200, R"({"data":null})"));
    // The fetch's time limit passes; its abort ends on the network thread, so the fetch is
    // waited for before the accept's next look.
    advanceSeconds(1);
    waitForTask(std::move(stalled));
    // The accept notices that the fetch has ended only when it looks again, and this second brings
    // that look.
    advanceSeconds(1);
    waitForTask(std::move(accept));
    EXPECT_EQ(fixture.server.requestCount(), 2);
    EXPECT_NE(notifier.state().error, InvitationNotifier::kStillBusy);
}

TEST_F(InvitationNotifierTest, SendingAddsTheInvitationOrReportsFailed)
{
    // 208 means the invitation already exists. It is still added to the list and counts as a
    // success, but the caller gets a status of its own.
    fixture.server.enqueue(ScriptedReply::json(208, R"({"data":)" + invitationJson("i2", "bo@x", "t2") + "}"));
    EXPECT_EQ(waitForTask(notifier.sendInvitation(QStringLiteral("bo@x"), QStringLiteral("member"))),
              InvitationSendStatus::alreadyPending);
    EXPECT_EQ(heldInvitation().id, "i2");
    EXPECT_TRUE(notifier.state().success);

    // A refused send is reported through the returned status and does not throw, unlike a refused
    // cancel.
    fixture.server.enqueue(ScriptedReply::json(400, "{}"));
    EXPECT_EQ(waitForTask(notifier.sendInvitation(QStringLiteral("x"), QStringLiteral("member"))), InvitationSendStatus::failed);
    EXPECT_EQ(notifier.state().error, "Error sending Invitations");
    EXPECT_FALSE(notifier.state().success);
}

TEST_F(InvitationNotifierTest, ACancelledInvitationMovesToTheEndAndAFailedCancelReachesTheCaller)
{
    // The slash in the first id checks that the cancel path is encoded too.
    fixture.server.enqueue(ScriptedReply::json(200, listOf(invitationJson("i/1", "ada@x", "t1") + "," + invitationJson("i2", "bo@x", "t2"))));
    waitForTask(notifier.fetchMyInvitations());

    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(notifier.cancelInvitation(QStringLiteral("i/1")));
    const RecordedRequest cancel = fixture.server.requests().constLast();
    EXPECT_EQ(cancel.method, "DELETE");
    EXPECT_EQ(cancel.path, "/invitations/i%2F1");
    ASSERT_EQ(notifier.state().invitations.size(), 2u);
    // A cancelled invitation is kept, not removed: the order i/1, i2 becomes i2, i/1.
    EXPECT_EQ(notifier.state().invitations.back().id, "i/1");
    EXPECT_EQ(notifier.state().invitations.back().status, InvitationStatus::cancelled);
    EXPECT_TRUE(notifier.state().success);
    EXPECT_FALSE(notifier.state().isLoading);

    fixture.server.enqueue(ScriptedReply::json(403, R"({"message":"Not yours"})"));
    // The failure reaches the caller as well as the state, with a fixed text in place of the
    // server's message. The invitation stays pending.
    EXPECT_EQ(failureOf(notifier.cancelInvitation(QStringLiteral("i2"))), "Error Cancelling Invitation");
    EXPECT_EQ(notifier.state().error, "Error Cancelling Invitation");
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_EQ(notifier.state().invitations.front().status, InvitationStatus::pending);
}

} // namespace
} // namespace oz::test
