#include "core/api/http_transport.h"

#include "core/api/network_error.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace oz::test {
namespace {

// The failure text of a request, or none when it was answered.
QCoro::Task<std::optional<QString>> failureOf(HttpTransport &transport, HttpRequest request)
{
    try {
        (void)co_await transport.send(std::move(request));
    } catch (const NetworkError &error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return std::nullopt;
}

class HttpTransportTest : public testing::Test
{
protected:
    HttpRequest get(const QString &path) const
    {
        return {.method = "GET", .url = server.baseUrl().resolved(QUrl(path))};
    }

    tk::FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    FakeServer server;
    HttpTransport transport;
};

TEST_F(HttpTransportTest, Issue17SilentRepliesAreAbortedSoThatLaterRequestsStillGoOut)
{
    server.route("GET", "/hung", ScriptedReply::silent());
    server.route("GET", "/healthy", ScriptedReply::json(200, "{}"));
    // Qt keeps at most six connections per host: six silent replies hold all of them.
    std::vector<QCoro::Task<std::optional<QString>>> hung;
    for (int i = 0; i < 6; ++i)
        hung.push_back(failureOf(transport, get("/hung")));
    ASSERT_TRUE(server.waitForRequests(6));

    clock.advance(HttpTransport::kSilenceLimit);
    for (auto &request : hung)
        EXPECT_EQ(waitForTask(std::move(request)), QString::fromUtf8(HttpTransport::kSilentReply));

    EXPECT_EQ(waitForTask(failureOf(transport, get("/healthy"))), std::nullopt);
    EXPECT_EQ(server.requestCount(), 7);
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(HttpTransportTest, AReplyThatKeepsComingIsNotCutOffBeforeItFalls)
{
    server.route("GET", "/slow", ScriptedReply{.body = "{}", .delay = std::chrono::milliseconds(200)});
    QCoro::Task<std::optional<QString>> slow = failureOf(transport, get("/slow"));
    clock.advance(HttpTransport::kSilenceLimit - std::chrono::milliseconds(1));
    EXPECT_EQ(waitForTask(std::move(slow)), std::nullopt);
}

TEST_F(HttpTransportTest, Issue17AReplyLargerThanTheCapFailsWithAClearError)
{
    server.route("GET", "/huge", ScriptedReply::json(200, QByteArray(HttpTransport::kMaxReplyBytes + 1, ' ')));
    EXPECT_EQ(waitForTask(failureOf(transport, get("/huge")), std::chrono::seconds(30)),
              QString::fromUtf8(HttpTransport::kReplyTooLarge));
}

TEST_F(HttpTransportTest, TheBodyArrivesAsTheBytesThatWereSent)
{
    const QByteArray body = "{\"name\":\"caf\xc3\xa9\",\"bad\":\"\xff\"}";
    server.route("GET", "/bytes", ScriptedReply::json(200, body));
    const HttpResponse response = waitForTask(transport.send(get("/bytes")));
    EXPECT_EQ(response, (HttpResponse{200, body}));
}

} // namespace
} // namespace oz::test
