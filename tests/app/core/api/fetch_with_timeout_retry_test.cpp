#include "data/fetch_with_timeout_retry.h"

#include "core/api/local_http.h"
#include "tests/app/core/testing/manual_timer.h"
#include "tests/app/core/testing/sync_wait.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

class FetchWithTimeoutAndRetryTest : public testing::Test
{
protected:
    RequestFunction post()
    {
        return [this](QString path, std::optional<tk::Json> body) { return http.post(path, {.body = std::move(body)}); };
    }

    QCoro::Task<std::optional<HttpResponse>> signIn()
    {
        return fetchWithTimeoutAndRetry(post(), QStringLiteral("/login"), tk::Json{{"email", "a@b.c"}}, timer);
    }

    TransportFixture fixture;
    LocalHttp http{fixture.baseUrl()};
    ManualTimer timer;
};

TEST_F(FetchWithTimeoutAndRetryTest, AnyReplyEndsTheAttemptsAtOnce)
{
    for (const int status : {200, 401, 500}) {
        SCOPED_TRACE(status);
        fixture.server.enqueue(ScriptedReply::json(status, R"({"token":"t"})"));
        const int before = fixture.server.requestCount();

        const std::optional<HttpResponse> response = syncWait(signIn());

        EXPECT_EQ(response, (HttpResponse{status, R"({"token":"t"})"}));
        EXPECT_EQ(fixture.server.requestCount() - before, 1);
    }
}

TEST_F(FetchWithTimeoutAndRetryTest, ThreeSilentAttemptsReturnNothingAfterAbout156Seconds)
{
    fixture.server.route("POST", "/login", ScriptedReply::silent());
    QCoro::Task<std::optional<HttpResponse>> signingIn = signIn();

    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(fixture.server.waitForRequests(attempt));
        EXPECT_FALSE(signingIn.isReady());
        timer.advance(kAttemptTimeLimit);
        if (attempt < 3) {
            EXPECT_FALSE(signingIn.isReady());
            EXPECT_EQ(fixture.server.requestCount(), attempt) << "the next attempt waits for the pause";
            timer.advance(kRetryPause);
        }
    }

    EXPECT_TRUE(signingIn.isReady());
    EXPECT_EQ(syncWait(std::move(signingIn)), std::nullopt);
    EXPECT_EQ(timer.now(), 156s);
    EXPECT_EQ(fixture.server.requestCount(), 3);
}

TEST_F(FetchWithTimeoutAndRetryTest, AFailedAttemptIsRetriedAfterThePause)
{
    // Qt itself sends a request again after a dropped connection, so every request is dropped
    // until the first attempt has failed.
    bool answer = false;
    fixture.server.route("POST", "/login", [&answer](const RecordedRequest &) {
        return answer ? ScriptedReply::json(200, "{}") : ScriptedReply::dropped();
    });
    QCoro::Task<std::optional<HttpResponse>> signingIn = signIn();

    QElapsedTimer waited;
    waited.start();
    while (timer.pending() < 2 && waited.elapsed() < 5000) // the time limit, and the pause once the attempt failed
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(timer.pending(), 2U);
    answer = true;
    const int failedRequests = fixture.server.requestCount();
    timer.advance(kRetryPause);

    EXPECT_EQ(syncWait(std::move(signingIn)), (HttpResponse{200, "{}"}));
    EXPECT_EQ(fixture.server.requestCount(), failedRequests + 1);
    EXPECT_EQ(timer.now(), kRetryPause);
}

TEST_F(FetchWithTimeoutAndRetryTest, ARequestFunctionThatFailsCountsAsAFailedAttempt)
{
    const RequestFunction get = [this](QString path, std::optional<tk::Json> body) {
        return http.get(path, {.body = std::move(body)});
    };
    QCoro::Task<std::optional<HttpResponse>> checking =
        fetchWithTimeoutAndRetry(get, QStringLiteral("/users/me"), tk::Json{{"refused", true}}, timer);
    timer.advance(kRetryPause);
    timer.advance(kRetryPause);

    EXPECT_EQ(syncWait(std::move(checking)), std::nullopt);
    EXPECT_EQ(fixture.server.requestCount(), 0);
}

} // namespace
} // namespace oz::test
