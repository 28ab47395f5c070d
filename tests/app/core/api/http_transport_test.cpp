/*
 * Runs HttpTransport against a scripted local server while a fake clock supplies the time for its
 * limits, so long limits pass in a short real time. A test scripts a route, starts requests
 * through failureOf, waits until the server has seen them, then moves the clock or aborts, and
 * compares the failure text. Several tests fill the six connections Qt keeps for a host and then
 * send one more request, which can be answered once an earlier one has given its connection back.
 * Two parameterised suites cover changes dropped without an answer and bodies that must arrive
 * byte for byte.
 */
#include "core/api/http_transport.h"

#include "core/api/http_abort.h"
#include "core/api/network_error.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace oz::test {
namespace {

// The failure text of a request, or none when it was answered.
QCoro::Task<std::optional<QString>> failureOf(HttpTransport &transport, HttpRequest request,
                                              HttpPhaseListener onPhase = {})
{
    // A NetworkError is turned into a value that a test can compare directly. An exception of
    // another type is not caught here and surfaces where the returned task is awaited.
    try {
        (void)co_await transport.send(std::move(request), std::move(onPhase));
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

    // Members are built in this order and destroyed in reverse, so the transport comes last and
    // goes first, while the clock and the server still exist.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    FakeServer server;
    HttpTransport transport;
};

TEST_F(HttpTransportTest, SilentRepliesAreAbortedSoThatLaterRequestsStillGoOut)
{
    server.route("GET", "/hung", ScriptedReply::silent());
    server.route("GET", "/healthy", ScriptedReply::json(200, "{}"));
    // Qt keeps at most six connections per host: six silent replies hold all of them. Their
    // time limit is longer than the silence allowed.
    std::vector<QCoro::Task<std::optional<QString>>> hung;
    // A QCoro task starts running when it is called, so this loop puts six requests in flight at
    // once. Awaiting them one by one inside the loop would hang on the first.
    for (int i = 0; i < 6; ++i) {
        HttpRequest request = get("/hung");
        // With twice the silence limit as its time limit, a request can run out of silence well
        // before it runs out of time, and the failure text compared below tells the two apart.
        request.timeLimit = 2 * HttpTransport::kSilenceLimit;
        hung.push_back(failureOf(transport, std::move(request)));
    }
    // All six must be at the server before the clock moves, or the test would not show that the
    // connections were really taken.
    ASSERT_TRUE(server.waitForRequests(6));

    // Advancing by exactly the limit is enough to end the requests: the limit counts as passed
    // when it is reached.
    clock.advance(HttpTransport::kSilenceLimit);
    for (auto &request : hung)
        EXPECT_EQ(waitForTask(std::move(request)), QString::fromUtf8(HttpTransport::kSilentReply));

    // This request would stay queued if the aborted six still held their connections.
    EXPECT_EQ(waitForTask(failureOf(transport, get("/healthy"))), std::nullopt);
    // Six hung requests and one healthy one make seven. A silent request sent again after its
    // abort would raise the count.
    EXPECT_EQ(server.requestCount(), 7);
    // No timer may stay behind on the clock, neither from the aborted requests nor from the
    // answered one.
    EXPECT_EQ(clock.pendingCount(), 0U);
}

// Leaves timeLimit unset and checks both sides of the default: one millisecond before kTimeLimit
// the request still runs, and at kTimeLimit it fails with the time limit's text.
TEST_F(HttpTransportTest, ARequestWithoutALimitOfItsOwnHasTheTransports)
{
    server.route("GET", "/trickle", ScriptedReply::trickle(std::chrono::milliseconds(20)));
    QCoro::Task<std::optional<QString>> trickling = failureOf(transport, get("/trickle"));
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(runUntilIdle());
    clock.advance(HttpTransport::kTimeLimit - std::chrono::milliseconds(1));
    // The event loop has to settle before isReady is read, so that a failure already on its way
    // would show.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(trickling.isReady());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(waitForTask(std::move(trickling)), QString::fromUtf8(HttpTransport::kTimeLimitPassed));
}

// Moves the clock by `step` at a time up to `total`, letting the trickling replies deliver a
// byte in between, so that their silence limits keep being met as the time goes by.
void passTimeWhileTrickling(tk::FakeClock &clock, std::chrono::milliseconds total, std::chrono::milliseconds step)
{
    // A total of 48 s in steps of 4 s takes 12 rounds, or about 0.7 s of real time. The total
    // should be a multiple of the step: 10 s in steps of 4 s would move the clock by 12 s.
    for (std::chrono::milliseconds passed{0}; passed < total; passed += step) {
        // The real wait runs the event loop and has to come before the clock moves, so that fresh
        // bytes have arrived when the silence is next measured. With a byte each 20 ms, 60 ms
        // leaves room for a few.
        QTest::qWait(60);
        clock.advance(step);
    }
}

TEST_F(HttpTransportTest, AnAttemptPastItsTimeLimitIsAbortedAndAQueuedRequestsClockStartsWhenItIsSent)
{
    using namespace std::chrono_literals;
    server.route("GET", "/trickle", ScriptedReply::trickle(20ms));
    server.route("GET", "/healthy", ScriptedReply::json(200, "{}"));
    const auto attempt = [this](const QString &path) {
        HttpRequest request = get(path);
        // The limit falls between two steps of 4 s: at 48 s the replies have 2 s left, and the
        // next step takes the clock to 52 s, past the limit.
        request.timeLimit = 50s;
        return request;
    };
    // Six replies that never stop coming hold every connection Qt keeps for the host.
    std::vector<QCoro::Task<std::optional<QString>>> trickling;
    for (int i = 0; i < 6; ++i)
        trickling.push_back(failureOf(transport, attempt("/trickle")));
    ASSERT_TRUE(server.waitForRequests(6));
    // The seventh request is made at the same clock time as the other six. If its limit ran from
    // this call, it would fail together with them at 52 s instead of being answered.
    QCoro::Task<std::optional<QString>> queued = failureOf(transport, attempt("/healthy"));

    passTimeWhileTrickling(clock, 48s, 4s);
    for (auto &request : trickling)
        EXPECT_FALSE(request.isReady()) << "a reply that keeps coming is not cut off before its limit";
    EXPECT_FALSE(queued.isReady());
    EXPECT_EQ(server.requestCount(), 6) << "the seventh waits for a connection";

    passTimeWhileTrickling(clock, 4s, 4s);
    for (auto &request : trickling)
        EXPECT_EQ(waitForTask(std::move(request)), QString::fromUtf8(HttpTransport::kTimeLimitPassed));
    // Sent only now, at 52 s: its own limit has only just begun.
    EXPECT_EQ(waitForTask(std::move(queued)), std::nullopt);
    EXPECT_EQ(server.requestCount(), 7);
}

TEST_F(HttpTransportTest, ACallerStopsARequestUnderWay)
{
    server.route("GET", "/hung", ScriptedReply::silent());
    server.route("GET", "/healthy", ScriptedReply::json(200, "{}"));
    std::vector<std::shared_ptr<HttpAbort>> aborts;
    std::vector<QCoro::Task<std::optional<QString>>> hung;
    for (int i = 0; i < 6; ++i) {
        HttpRequest request = get("/hung");
        // The test and the request share one abort handle, so the test can still stop the request
        // after it has been moved into the transport.
        request.abort = aborts.emplace_back(std::make_shared<HttpAbort>());
        hung.push_back(failureOf(transport, std::move(request)));
    }
    ASSERT_TRUE(server.waitForRequests(6));

    // The clock does not move in this test, so the failures come from the aborts and not from a
    // limit.
    for (const auto &abort : aborts)
        abort->abort();
    for (auto &request : hung)
        EXPECT_EQ(waitForTask(std::move(request)), QString::fromUtf8(HttpTransport::kStopped));
    // Being answered shows that the stopped requests gave their connections back.
    EXPECT_EQ(waitForTask(failureOf(transport, get("/healthy"))), std::nullopt);
}

TEST_F(HttpTransportTest, ARequestStoppedBeforeItIsSentNeverReachesTheServer)
{
    HttpRequest request = get("/stopped");
    request.abort = std::make_shared<HttpAbort>();
    // The abort comes before the request is handed over, so the transport has to look at the
    // handle's state when it starts and cannot rely on being told of a later change.
    request.abort->abort();
    EXPECT_EQ(waitForTask(failureOf(transport, std::move(request))), QString::fromUtf8(HttpTransport::kStopped));
    // A stray request would have time to arrive during this round trip. The round trip itself is
    // not counted by the server, which is why zero is expected below.
    ASSERT_EQ(waitForTask(failureOf(transport, get(FakeServer::kRoundTripPath))), std::nullopt);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpTransportTest, ARequestStoppedWhileItsAnswerArrivesFreesItsConnection)
{
    // Six answers coming a byte at a time hold every connection; each is stopped part-way.
    server.route("GET", "/trickle", ScriptedReply::trickle(std::chrono::milliseconds(5)));
    server.route("GET", "/healthy", ScriptedReply::json(200, "{}"));
    std::vector<std::shared_ptr<HttpAbort>> aborts;
    std::vector<QCoro::Task<std::optional<QString>>> trickling;
    int answering = 0;
    for (int i = 0; i < 6; ++i) {
        HttpRequest request = get("/trickle");
        request.abort = aborts.emplace_back(std::make_shared<HttpAbort>());
        // The listener counts a request when its answer begins to arrive. As a phase is told once
        // per request, a count of six means that all six answers have started.
        trickling.push_back(failureOf(transport, std::move(request), [&answering](HttpPhase phase) {
            answering += phase == HttpPhase::receiving ? 1 : 0;
        }));
    }
    // Aborting earlier could catch a request still connecting or sending, which is not the case
    // meant here.
    ASSERT_TRUE(waitUntil([&answering] { return answering == 6; }));
    for (const auto &abort : aborts)
        abort->abort();
    for (auto &request : trickling)
        EXPECT_EQ(waitForTask(std::move(request)), QString::fromUtf8(HttpTransport::kStopped));
    EXPECT_EQ(waitForTask(failureOf(transport, get("/healthy"))), std::nullopt);
}

TEST_F(HttpTransportTest, ARequestUnderWayWhenItsTransportGoesIsAbandoned)
{
    server.route("GET", "/hung", ScriptedReply::silent());
    // The test uses a transport of its own instead of the fixture's, so that it can be destroyed
    // while a request is running.
    auto going = std::make_unique<HttpTransport>();
    // failureOf holds a reference to this transport but is suspended inside send when the
    // transport goes, and does not use the reference after waking.
    QCoro::Task<std::optional<QString>> hung = failureOf(*going, get("/hung"));
    ASSERT_TRUE(server.waitForRequests(1));
    going.reset();
    // The waiting caller must be woken with a failure; without one its task would never finish.
    EXPECT_EQ(waitForTask(std::move(hung)), QStringLiteral("The request was abandoned"));
}

// Each phase is heard once and in order, on a new connection as on one kept alive, where the
// request is on its way without connecting.
TEST_F(HttpTransportTest, TellsEachPhaseOnceInOrder)
{
    server.route("GET", "/phases", ScriptedReply::json(200, "{}"));
    // Round 0 opens the connection and round 1 can use it again, with the same three phases
    // expected both times.
    for (int round = 0; round < 2; ++round) {
        std::vector<HttpPhase> heard;
        // Calls send directly because the response itself is checked; a failure would be thrown
        // out of waitForTask and fail the test.
        const HttpResponse response =
            waitForTask(transport.send(get("/phases"), [&heard](HttpPhase phase) { heard.push_back(phase); }));
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_EQ(heard, (std::vector{HttpPhase::connecting, HttpPhase::sending, HttpPhase::receiving})) << round;
    }
}

// One row of the send-once suite. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores. An absent body differs from an empty one in the
// request, but both are expected to arrive as no bytes.
struct SendOnceCase {
    const char *name;
    QByteArray method;
    std::optional<QByteArray> body;
    bool keptAlive; // the connection answered a request before
};

// Each row gets a fresh fixture, so its transport starts without an open connection unless the
// test makes one.
class HttpTransportSendOnce : public HttpTransportTest, public testing::WithParamInterface<SendOnceCase> {};

// Qt sends a request again when its connection closes before the answer; one that changes data
// reaches the server once, and its caller hears that the outcome is unknown.
TEST_P(HttpTransportSendOnce, AChangeWhoseConnectionClosesWithoutAnAnswerArrivesOnce)
{
    const SendOnceCase &row = GetParam();
    server.route(row.method, "/change", ScriptedReply::dropped());
    server.route("GET", "/warm", ScriptedReply::json(200, "{}"));
    // The warm-up request leaves a connection open for the change to go out on. Without it the
    // change is the transport's first request and has to open one.
    if (row.keptAlive) {
        ASSERT_EQ(waitForTask(failureOf(transport, get("/warm"))), std::nullopt);
    }
    HttpRequest change{.method = row.method, .url = server.baseUrl().resolved(QUrl("/change")), .body = row.body};

    EXPECT_EQ(waitForTask(failureOf(transport, std::move(change))), QString::fromUtf8(HttpTransport::kOutcomeUnknown));
    // A request sent again would arrive right after the first; the round trip shows it did not.
    ASSERT_EQ(waitForTask(failureOf(transport, get(FakeServer::kRoundTripPath))), std::nullopt);
    // Counts by path, because the warm-up request is recorded as well and would make a plain total
    // 2 in the kept-alive rows.
    const int changes = int(std::count_if(server.requests().begin(), server.requests().end(),
                                          [](const RecordedRequest &request) { return request.path == "/change"; }));
    EXPECT_EQ(changes, 1);
    ASSERT_FALSE(server.requests().isEmpty());
    // The change is the last request recorded, since the round trip leaves no record. For the
    // DELETE row value_or turns the missing body into an empty array.
    EXPECT_EQ(server.requests().back().body, row.body.value_or(QByteArray()));
}

// The rows cover four methods and both kinds of connection. The large body is 2 * 1024 * 1024 =
// 2,097,152 bytes, and it too must have reached the server whole although no answer came.
INSTANTIATE_TEST_SUITE_P(
    HttpTransport, HttpTransportSendOnce,
    testing::Values(SendOnceCase{"post_on_a_new_connection", "POST", QByteArray(R"({"name":"Vinyl"})"), false},
                    SendOnceCase{"post_on_a_kept_alive_connection", "POST", QByteArray(R"({"name":"Vinyl"})"), true},
                    SendOnceCase{"put", "PUT", QByteArray(R"({"name":"Vinyl"})"), true},
                    SendOnceCase{"patch", "PATCH", QByteArray(R"({"name":"Vinyl"})"), false},
                    SendOnceCase{"delete_without_a_body", "DELETE", std::nullopt, true},
                    SendOnceCase{"large_post", "POST", QByteArray(2 * 1024 * 1024, 'x'), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HttpTransportTest, AChangeThatIsAnsweredArrivesWholeOnAConnectionKeptAlive)
{
    server.route("POST", "/change", ScriptedReply::json(201, R"({"id":1})"));
    for (int i = 0; i < 3; ++i) {
        // The changes go one after another, so the second and third can use the connection that
        // the first one opened.
        HttpRequest change{.method = "POST", .url = server.baseUrl().resolved(QUrl("/change")), .body = QByteArray("{}")};
        EXPECT_EQ(waitForTask(transport.send(std::move(change))).statusCode, 201);
    }
    ASSERT_EQ(server.requestCount(), 3);
    // The body "{}" is two bytes long, and the request must announce that length.
    EXPECT_EQ(server.requests().back().header("Content-Length"), QByteArray("2"));
}

TEST_F(HttpTransportTest, AReplyThatKeepsComingIsNotCutOffBeforeItFalls)
{
    // The server's delay passes in real time and the silence limit on the fake clock, so the clock
    // can stand just short of the limit while the reply is still to come.
    server.route("GET", "/slow", ScriptedReply{.body = "{}", .delay = std::chrono::milliseconds(200)});
    QCoro::Task<std::optional<QString>> slow = failureOf(transport, get("/slow"));
    // One millisecond below the limit must not end the request; the first test shows that the
    // limit itself does.
    clock.advance(HttpTransport::kSilenceLimit - std::chrono::milliseconds(1));
    EXPECT_EQ(waitForTask(std::move(slow)), std::nullopt);
}

// Announced too large, or found so as the bytes arrive.
TEST_F(HttpTransportTest, AReplyLargerThanTheCapFailsWithAClearError)
{
    for (const bool undeclaredLength : {false, true}) {
        // One byte over the cap must fail, while the body suite below accepts a reply of exactly
        // kMaxReplyBytes, so the cap is inclusive.
        ScriptedReply huge = ScriptedReply::json(200, QByteArray(HttpTransport::kMaxReplyBytes + 1, ' '));
        huge.undeclaredLength = undeclaredLength;
        server.route("GET", "/huge", huge);
        // Allows 30 s of real time, as a body this large takes a while to come over the socket.
        EXPECT_EQ(waitForTask(failureOf(transport, get("/huge")), std::chrono::seconds(30)),
                  QString::fromUtf8(HttpTransport::kReplyTooLarge))
            << undeclaredLength;
    }
}

// Bytes that show a chunk lost, doubled or out of place anywhere in a large body.
QByteArray patterned(qsizetype size)
{
    // The array may start uninitialised because the loop writes each byte before it is read.
    QByteArray bytes(size, Qt::Uninitialized);
    // Multiplying by an odd constant wraps modulo 2^32, and the top eight bits are kept: index 0
    // gives 0x00, index 1 gives 0x9E and index 2 gives 0x3C. Neighbouring bytes therefore differ,
    // and a shifted chunk does not match.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((quint32(i) * 2654435761U) >> 24);
    return bytes;
}

// One row of the body suite. The length is announced unless a row says otherwise, and the name
// again becomes part of the test's name.
struct BodyCase {
    const char *name;
    QByteArray body;
    bool undeclaredLength = false;
};

class HttpTransportBody : public HttpTransportTest, public testing::WithParamInterface<BodyCase> {};

// The body comes whole and unchanged, with its length announced or not, in many chunks for a
// large one.
TEST_P(HttpTransportBody, ArrivesAsTheBytesThatWereSent)
{
    ScriptedReply reply = ScriptedReply::json(200, GetParam().body);
    reply.undeclaredLength = GetParam().undeclaredLength;
    server.route("GET", "/bytes", reply);
    const HttpResponse response = waitForTask(transport.send(get("/bytes")), std::chrono::seconds(30));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body.size(), GetParam().body.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of bytes; the size
    // check above gives the first hint.
    EXPECT_TRUE(response.body == GetParam().body);
}

// In the first row c3 a9 is valid UTF-8 and ff never is, so a transport that decoded the body to
// text and back would change it. The extra 17 bytes give 3,145,745, which keeps the large bodies
// from ending on a round chunk boundary.
INSTANTIATE_TEST_SUITE_P(
    HttpTransport, HttpTransportBody,
    testing::Values(BodyCase{"text_and_bytes_that_are_not_utf8", "{\"name\":\"caf\xc3\xa9\",\"bad\":\"\xff\"}"},
                    BodyCase{"empty", QByteArray()},
                    BodyCase{"three_megabytes_announced", patterned(3 * 1024 * 1024 + 17)},
                    BodyCase{"three_megabytes_without_a_length", patterned(3 * 1024 * 1024 + 17), true},
                    BodyCase{"as_large_as_the_cap", patterned(HttpTransport::kMaxReplyBytes)},
                    BodyCase{"small_without_a_length", "[1,2,3]", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
