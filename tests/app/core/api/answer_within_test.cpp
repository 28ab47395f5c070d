/*
 * Checks a limit of five seconds put on a request: an answer in time comes back as a value, while
 * a limit that passes first gives an empty optional instead of an exception. The requests really
 * travel to a FakeServer, but the limit counts on the FakeClock, so it passes when a test advances
 * that clock.
 */
#include "core/api/answer_within.h"

#include "core/api/http_transport.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

const QDateTime kAnswerWithinStart(QDate(2026, 3, 1), QTime(9, 0));

class AnswerWithinTest : public testing::Test
{
protected:
    QCoro::Task<std::optional<HttpResponse>> fetch()
    {
        return answerWithin(transport.send({.method = "GET", .url = server.baseUrl().resolved(QUrl("/slow"))}), 5s);
    }

    FakeServer server;
    HttpTransport transport;
};

TEST_F(AnswerWithinTest, AnAnswerBeforeTheLimitComesBackAndALateOneDoesNot)
{
    tk::FakeClock clock(kAnswerWithinStart);
    server.route("GET", "/slow", ScriptedReply::json(200, R"({"ok":true})"));
    const std::optional<HttpResponse> answered = waitForTask(fetch());
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->statusCode, 200);
    EXPECT_EQ(clock.pendingCount(), 0u) << "the time limit is left scheduled";

    server.route("GET", "/silent", ScriptedReply::silent());
    // The outer optional is set once the call has ended, the inner one tells whether it ended with
    // an answer. Shared ownership keeps the target alive for the coroutine even if an assertion
    // leaves the test early.
    auto late = std::make_shared<std::optional<std::optional<HttpResponse>>>();
    [](QCoro::Task<std::optional<HttpResponse>> call, auto into) -> QCoro::Task<> {
        into->emplace(co_await std::move(call));
    }(answerWithin(transport.send({.method = "GET", .url = server.baseUrl().resolved(QUrl("/silent"))}), 5s), late);
    // The request to /slow was the first, so two requests mean that /silent is out before the
    // limit is made to pass.
    ASSERT_TRUE(server.waitForRequests(2));
    clock.advance(5s);
    ASSERT_TRUE(oz::test::waitUntil([&] { return late->has_value(); }, 5000));
    EXPECT_FALSE(late->value());
}

// A fake clock may go away while requests whose limits it counts are still out: they then run to
// their own end, with no limit left to pass.
TEST_F(AnswerWithinTest, ARequestOutlivingItsFakeClockEndsWithItsAnswer)
{
    server.route("GET", "/slow", ScriptedReply{.status = 200, .body = R"({"ok":true})", .delay = 200ms});
    std::optional<QCoro::Task<std::optional<HttpResponse>>> call;
    {
        tk::FakeClock clock(kAnswerWithinStart);
        call.emplace(fetch());
        ASSERT_TRUE(server.waitForRequests(1));
    }
    const std::optional<HttpResponse> answered = waitForTask(std::move(*call));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->statusCode, 200);
}

} // namespace
} // namespace oz::test
