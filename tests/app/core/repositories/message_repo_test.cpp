#include "core/repositories/message_repo.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A refused send fails with the server's "message", and its reply is read as JSON before its
// status counts: a refusal that is not JSON fails as a reply that is not JSON, never with the
// fallback.
TEST(MessageRepo, ASendFailsWithTheRepliesTextReadAsJsonWhateverItsStatus)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"sent", ScriptedReply::json(201, R"({"id":5,"message":"Proof ok","date":"2024-03-01T08:00:00.000Z","user":{"id":"u9"},"taskId":7})"),
         "no failure"},
        {"refused_with_message", ScriptedReply::json(400, R"({"message":"Message too long"})"), "Message too long"},
        {"refused_without_message", ScriptedReply::json(400, R"({"error":"Message too long"})"), "Failed to send the message"},
        {"refused_not_json", ScriptedReply::json(502, "<html>Bad gateway</html>"), "Reply: is not JSON"},
        {"sent_not_json", ScriptedReply::json(201, "<html>"), "Reply: is not JSON"},
        {"sent_without_task", ScriptedReply::json(201, R"({"id":5,"message":"Proof ok","date":"2024-03-01T08:00:00.000Z","user":{"id":"u9"}})"),
         R"(Message: key "taskId" is missing)"},
    };
    TransportFixture fixture;
    const MessageRepo repo;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        EXPECT_EQ(failureOf(repo.create(QStringLiteral("Proof ok"), 7)), row.expected);
    }
}

} // namespace
} // namespace oz::test
