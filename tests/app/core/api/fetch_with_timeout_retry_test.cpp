/*
 * Checks a request that is tried up to three times: a reply of whatever tested status ends it, a
 * silent or failed attempt leads to a pause and another try, and three failures give nullopt
 * instead of an exception. Limits and pauses count on a FakeClock, so minutes pass at once, while
 * the requests to the server run in real time. A test therefore waits until a request or failure
 * has really happened before it advances the clock.
 */
#include "data/fetch_with_timeout_retry.h"

#include "core/api/local_http.h"
#include "core/api/network_error.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// elapsed() measures from this moment, so the fixture's clock has to start at it.
const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 0));

// One attempt's request, counting the attempts whose request failed, so that a test can tell
// when the pause before the next attempt has begun.
QCoro::Task<HttpResponse> postCountingFailures(LocalHttp &http, QString path, std::optional<tk::Json> body, int &failures)
{
    try {
        const HttpPostOptions options{.body = std::move(body)};
        co_return co_await http.post(path, options);
    } catch (...) {
        ++failures;
        // Thrown on, so that fetchWithTimeoutAndRetry still sees the failure; the counter merely
        // watches.
        throw;
    }
}

// One attempt's request that fails once `failing` completes, as one whose transport went away.
QCoro::Task<HttpResponse> abandonedOnceCompleted(tk::Future<void> failing)
{
    // Holds the attempt open until the test completes the future, which lets the test choose the
    // moment of the failure.
    co_await failing;
    throw NetworkError(QStringLiteral("The request was abandoned"));
}

class FetchWithTimeoutAndRetryTest : public testing::Test
{
protected:
    RequestFunction post()
    {
        // Hands the attempt's time limit on to the client. The tests that bring their own
        // RequestFunction ignore that argument.
        return [this](QString path, std::optional<tk::Json> body, std::chrono::milliseconds timeLimit) {
            return http.post(path, {.body = std::move(body), .timeLimit = timeLimit});
        };
    }

    QCoro::Task<std::optional<HttpResponse>> signIn()
    {
        return fetchWithTimeoutAndRetry(post(), QStringLiteral("/login"), tk::Json{{"email", "a@b.c"}});
    }

    [[nodiscard]] std::chrono::milliseconds elapsed() const
    {
        return std::chrono::milliseconds(kStart.msecsTo(clock.now()));
    }

    TransportFixture fixture;
    // Needs the base URL of fixture, so it has to be declared after it.
    LocalHttp http{fixture.baseUrl()};
    tk::FakeClock clock{kStart};
};

TEST_F(FetchWithTimeoutAndRetryTest, AnyReplyEndsTheAttemptsAtOnce)
{
    // 401 and 500 are answers just like 200: the server did reply, so no further attempt may
    // follow.
    for (const int status : {200, 401, 500}) {
        SCOPED_TRACE(status);
        fixture.server.enqueue(ScriptedReply::json(status, R"({"token":"t"})"));
        // The server counts over the whole loop, so each round looks at the difference from this
        // value.
        const int before = fixture.server.requestCount();

        const std::optional<HttpResponse> response = waitForTask(signIn());

        EXPECT_EQ(response, (HttpResponse{status, R"({"token":"t"})", "application/json"}));
        EXPECT_EQ(fixture.server.requestCount() - before, 1);
        EXPECT_EQ(clock.pendingCount(), 0U) << "an answered attempt leaves no time limit behind";
    }
}

TEST_F(FetchWithTimeoutAndRetryTest, ThreeSilentAttemptsReturnNothingAfterAbout156Seconds)
{
    fixture.server.route("POST", "/login", ScriptedReply::silent());
    QCoro::Task<std::optional<HttpResponse>> signingIn = signIn();

    // Each round lets one time limit pass, and the first two also a pause. Three limits and two
    // pauses add up to the 156 seconds checked below.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // The clock may move only once this attempt's request has arrived, so that the limit runs
        // out on a request that is really under way.
        ASSERT_TRUE(fixture.server.waitForRequests(attempt));
        EXPECT_FALSE(signingIn.isReady());
        clock.advance(kAttemptTimeLimit);
        // The attempt's reply is aborted, and the abort reaches the coroutine a few turns later.
        EXPECT_TRUE(oz::test::waitUntil([&] { return signingIn.isReady() || clock.pendingCount() == 1U; }, 5000));
        // After attempts 1 and 2 the one timer left is the pause. After the third there is no
        // pause, and the task is ready instead.
        if (attempt < 3) {
            EXPECT_FALSE(signingIn.isReady());
            EXPECT_EQ(fixture.server.requestCount(), attempt) << "the next attempt waits for the pause";
            clock.advance(kRetryPause);
        }
    }

    EXPECT_TRUE(signingIn.isReady());
    EXPECT_EQ(waitForTask(std::move(signingIn)), std::nullopt);
    EXPECT_EQ(elapsed(), 156s);
    EXPECT_EQ(fixture.server.requestCount(), 3);
    EXPECT_EQ(clock.pendingCount(), 0U) << "nothing left waiting on the clock";
}

TEST_F(FetchWithTimeoutAndRetryTest, AFailedAttemptIsRetriedAfterThePause)
{
    // Qt itself sends a request again after a dropped connection, so every request is dropped
    // until the first attempt has failed.
    bool answer = false;
    // The flag is read at each request, so setting it later changes the replies without a new
    // route.
    fixture.server.route("POST", "/login", [&answer](const RecordedRequest &) {
        return answer ? ScriptedReply::json(200, "{}") : ScriptedReply::dropped();
    });
    int failures = 0;
    const RequestFunction post = [this, &failures](QString path, std::optional<tk::Json> body, std::chrono::milliseconds) {
        return postCountingFailures(http, std::move(path), std::move(body), failures);
    };
    QCoro::Task<std::optional<HttpResponse>> signingIn = fetchWithTimeoutAndRetry(post, QStringLiteral("/login"));

    QElapsedTimer waited;
    waited.start();
    // Turns the event loop in real time until the first attempt has failed, for 5 seconds at most.
    // The fake clock stands still meanwhile, so the pause cannot end early.
    while (failures == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(failures, 1);
    EXPECT_EQ(clock.pendingCount(), 1U) << "only the pause: the failed attempt's time limit is gone";
    // Set before the pause ends, so that the second attempt already meets a server that answers.
    answer = true;
    // How many requests were dropped depends on Qt's own resending, so the check below counts from
    // here and expects exactly one more.
    const int failedRequests = fixture.server.requestCount();
    clock.advance(kRetryPause);

    EXPECT_EQ(waitForTask(std::move(signingIn)), (HttpResponse{200, "{}", "application/json"}));
    EXPECT_EQ(fixture.server.requestCount(), failedRequests + 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(elapsed(), kRetryPause);
}

TEST_F(FetchWithTimeoutAndRetryTest, ARequestFunctionThatFailsCountsAsAFailedAttempt)
{
    // A GET with a body is refused before anything is sent, as the count of 0 requests at the end
    // shows. The attempts thus fail at once, and the pauses are all that needs the clock.
    const RequestFunction get = [this](QString path, std::optional<tk::Json> body, std::chrono::milliseconds) {
        return http.get(path, {.body = std::move(body)});
    };
    QCoro::Task<std::optional<HttpResponse>> checking =
        fetchWithTimeoutAndRetry(get, QStringLiteral("/users/me"), tk::Json{{"refused", true}});
    // Three attempts have two pauses between them; none follows the last.
    for (int pause = 1; pause <= 2; ++pause) {
        clock.advance(kRetryPause);
        QCoreApplication::processEvents(); // a pause ends on the next turn of the event loop
    }

    EXPECT_EQ(waitForTask(std::move(checking)), std::nullopt);
    EXPECT_EQ(fixture.server.requestCount(), 0);
}

TEST_F(FetchWithTimeoutAndRetryTest, AnAttemptThatOutlivesItsClockPausesOnTheClockCurrentWhenItEnds)
{
    // Created after the fixture's clock, this one is current when the first attempt starts.
    auto attemptTimer = std::make_unique<tk::FakeClock>(kStart);
    tk::Completer<void> transportGone;
    const RequestFunction request = [failing = transportGone.future()](QString, std::optional<tk::Json>, std::chrono::milliseconds) {
        return abandonedOnceCompleted(failing);
    };
    QCoro::Task<std::optional<HttpResponse>> signingIn = fetchWithTimeoutAndRetry(request, QStringLiteral("/login"));

    // The order matters: the clock goes first and the request fails after it. The attempt thus
    // ends when the fixture's clock is current again, and its pause has to be scheduled there.
    attemptTimer.reset();
    transportGone.complete();

    for (int pause = 1; pause <= 2; ++pause) {
        SCOPED_TRACE(pause);
        ASSERT_TRUE(oz::test::waitUntil([&] { return clock.pendingCount() == 1U; }, 5000)) << "each pause waits on the clock current then";
        clock.advance(kRetryPause);
    }
    EXPECT_EQ(waitForTask(std::move(signingIn)), std::nullopt);
    // The time limit never passed on this clock, so the two pauses make up the whole span.
    EXPECT_EQ(elapsed(), 2 * kRetryPause);
}

} // namespace
} // namespace oz::test
