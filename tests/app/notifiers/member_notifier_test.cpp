/*
 * Runs a member holder against a scripted HTTP server to see when it sends a request, what it
 * keeps and where a failure shows. Replies are queued before the call that uses them up, and the
 * request count then proves which calls were answered from the held list.
 */
#include "notifiers/member_notifier.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QByteArray kTwoMembers = R"({"members":[{"id":"m1","name":"Ada","role":"admin","createdAt":"2024-03-01T08:00:00.000Z"},)"
                               R"({"id":"m2","name":"Bo","role":"member","createdAt":"2024-03-01T08:00:00.000Z"}]})";

class MemberNotifierTest : public testing::Test
{
protected:
    [[nodiscard]] std::vector<QString> ids() const
    {
        std::vector<QString> ids;
        for (const Member &member : notifier.state().members)
            ids.push_back(member.id);
        return ids;
    }

    TransportFixture fixture;
    MemberNotifier notifier{std::make_shared<const MemberRepo>()};
};

TEST_F(MemberNotifierTest, MembersLoadOnceAndALookUpOfAHeldMemberSendsNothing)
{
    // A failed load yields an empty list instead of throwing, so the reason can be read from the
    // state alone.
    fixture.server.enqueue(ScriptedReply::json(401, "{}"));
    EXPECT_TRUE(waitForTask(notifier.members()).empty());
    EXPECT_EQ(notifier.state().error, "Organization context required");

    fixture.server.enqueue(ScriptedReply::json(200, kTwoMembers));
    EXPECT_EQ(waitForTask(notifier.members()).size(), 2u);
    EXPECT_EQ(waitForTask(notifier.members()).size(), 2u);
    EXPECT_EQ(waitForTask(notifier.getMemberById(QStringLiteral("m2"))).name, "Bo");
    // The two requests are the refused load and the successful one; the repeated load and the
    // lookup of m2 added none.
    EXPECT_EQ(fixture.server.requestCount(), 2);
}

TEST_F(MemberNotifierTest, AnUnheldMemberIsFetchedAndAFailureReachesTheCaller)
{
    // The id contains a slash, which has to reach the server as %2F or it would split the path
    // into one more segment. The reply also leaves out the role, and the member is still accepted.
    fixture.server.enqueue(ScriptedReply::json(200, R"({"member":{"id":"a/b","name":"Cy","createdAt":"2024-03-01T08:00:00.000Z"}})"));
    EXPECT_EQ(waitForTask(notifier.getMemberById(QStringLiteral("a/b"))).name, "Cy");
    EXPECT_EQ(fixture.server.requests().constLast().path, "/organizations/members/a%2Fb");
    EXPECT_EQ(ids(), std::vector<QString>{QStringLiteral("a/b")});

    // Unlike members(), a failed lookup throws to the caller as well as setting the error.
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    EXPECT_EQ(failureOf(notifier.getMemberById(QStringLiteral("m9"))), "Failed to fetch organization members: 500");
    EXPECT_EQ(notifier.state().error, "Failed to fetch organization members: 500");
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MemberNotifierTest, AfterARoleChangeTheMemberStandsLast)
{
    fixture.server.enqueue(ScriptedReply::json(200, kTwoMembers));
    (void)waitForTask(notifier.members());

    fixture.server.enqueue(ScriptedReply::json(403, R"({"message":"Only admins may change roles"})"));
    EXPECT_EQ(failureOf(notifier.updateMemberRole(QStringLiteral("m1"), QStringLiteral("design"))), "Only admins may change roles");
    // The refused change leaves both the members and their order as they were.
    EXPECT_EQ(ids(), (std::vector<QString>{"m1", "m2"}));

    // The reply carries no member, so the new role in the list comes from the argument of the
    // call.
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    waitForTask(notifier.updateMemberRole(QStringLiteral("m1"), QStringLiteral("design")));
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()), tk::Json::parse(R"({"role":"design"})"));
    EXPECT_EQ(fixture.server.requests().constLast().path, "/organizations/members/m1/role");
    EXPECT_EQ(ids(), (std::vector<QString>{"m2", "m1"}));
    EXPECT_EQ(notifier.state().members.back().role, "design");
}

} // namespace
} // namespace oz::test
