/*
 * Runs AccountRepo::changePassword against a scripted server and checks the text it fails with. A
 * reply is queued before the call it answers, and the recorded request shows the body that was
 * sent.
 */
#include "core/repositories/account_repo.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(AccountRepo, APasswordChangeFailsWithTheServersTextOrTheFallback)
{
    TransportFixture fixture;
    fixture.server.enqueue(ScriptedReply::json(400, "{}"));
    EXPECT_EQ(failureOf(AccountRepo::changePassword(QStringLiteral("old"), QStringLiteral("new"))), "Failed to change password");
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()),
              tk::Json::parse(R"({"currentPassword":"old","newPassword":"new"})"));
    // A "message" in the refusal replaces the fallback text that the empty object above led to.
    fixture.server.enqueue(ScriptedReply::json(400, R"({"message":"Current password is wrong"})"));
    EXPECT_EQ(failureOf(AccountRepo::changePassword(QStringLiteral("old"), QStringLiteral("new"))), "Current password is wrong");
    fixture.server.enqueue(ScriptedReply::json(200, ""));
    EXPECT_EQ(failureOf(AccountRepo::changePassword(QStringLiteral("old"), QStringLiteral("new"))), "no failure");
}

} // namespace
} // namespace oz::test
