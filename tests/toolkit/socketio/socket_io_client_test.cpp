/*
 * Runs a SocketIoClient against a peer server and compares what the two sides saw. SetUp starts a
 * SocketIoPeer, a test builds a client from the peer's URL, and the shared Journal collects the
 * client's lifecycle reports while the peer keeps its own records of connections, events and
 * refusals. A test then acts on one side and waits, up to a time limit, for a journal count or a
 * peer record before it checks state. Waiting comes first because the client works asynchronously.
 * Clients are locals of the tests, so they are destroyed before the journal that their listeners
 * write to.
 */
#include "toolkit/socketio/socket_io_client.h"

#include "tests/support/event_loop_probe.h"
#include "tests/support/socket_io_peer.h"
#include "tests/support/wait_for.h"

#include <QTcpServer>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tk {
namespace {

using oz::test::SocketIoPeer;
using oz::test::SocketIoPeerOptions;
using std::chrono::milliseconds;

// The peer accepts this token until setTokens() replaces its list. It is also the default of
// quickOptions(), so a test of refusal either passes another token or changes the peer's list.
const Json kAuth{{"token", "valid-token"}};
// A client that waited for its peer synchronously would stall the loop for whole seconds;
// the limit leaves room for a busy machine's scheduling.
constexpr milliseconds kBlockedLimit{1000};

// Short, fixed delays, so that reconnection shows within a test's patience.
SocketIoOptions quickOptions(Json auth = kAuth)
{
    // A randomization factor of zero makes the waits the same in each run, and the 200 ms cap
    // keeps the later ones short. The 2000 ms timeout lies below the journal's default wait of
    // five seconds, so a stalled handshake is reported before the test stops waiting.
    return {.auth = std::move(auth),
            .reconnectionDelay = milliseconds(50),
            .reconnectionDelayMax = milliseconds(200),
            .randomizationFactor = 0.0,
            .timeout = milliseconds(2000)};
}

// Everything the client reports, in order, as [event, arguments].
class Journal
{
public:
    // The listeners capture this journal, so it must outlive the client. Several clients may share
    // one journal; their entries then form a single list that does not tell which client reported.
    void listen(SocketIoClient &client, const QStringList &events)
    {
        for (const QString &event : events) {
            client.on(event, [this, event](const Json &arguments, const SocketIoClient::Acknowledge &) {
                m_entries.push_back({event, arguments});
            });
        }
    }
    [[nodiscard]] int count(const QString &event) const
    {
        return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const auto &entry) { return entry.first == event; }));
    }
    // Counts over the whole journal, not from the moment of the call: a report that is already
    // there ends the wait at once. To wait for a second connect, ask for times = 2.
    bool waitFor(const QString &event, int times = 1, milliseconds timeout = std::chrono::seconds(5))
    {
        return oz::test::waitUntil([&] { return count(event) >= times; }, int(timeout.count()));
    }
    // The arguments of the n-th report of `event`.
    [[nodiscard]] Json arguments(const QString &event, int n = 0) const
    {
        // Only a matching entry lowers n, because && skips the decrement for other events. With
        // connect, disconnect, connect and n = 1, the first connect brings n to 0, the disconnect
        // leaves it alone, and the second connect is returned.
        for (const auto &entry : m_entries) {
            if (entry.first == event && n-- == 0)
                return entry.second;
        }
        // Null stands for a report that never came. It differs from the empty list of an event
        // without arguments, so a comparison with Json::array() cannot pass by mistake.
        return nullptr;
    }
    [[nodiscard]] QStringList events() const
    {
        QStringList names;
        for (const auto &entry : m_entries)
            names << entry.first;
        return names;
    }

private:
    std::vector<std::pair<QString, Json>> m_entries;
};

// Serves twice: the journal listens to these events, and
// ReservedEventsAndNonListArgumentsCannotBeSent checks that the client refuses to emit each of
// them.
const QStringList kLifecycle{"connect", "connect_error", "disconnect", "reconnect"};

// Whether the client has a reconnection attempt waiting: its own timer (those of its connection
// belong to the connection) runs only then. A client that has none makes no attempt later.
bool reconnectionPending(const SocketIoClient &client)
{
    // The search stays at direct children, since a running timer deeper down would look like a
    // waiting attempt. An empty list also gives false, so a test that expects false after a change
    // first asserts true, as DisconnectStopsPendingReconnection does.
    const QList<QTimer *> timers = client.findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    return std::any_of(timers.begin(), timers.end(), [](const QTimer *timer) { return timer->isActive(); });
}

class SocketIoClientTest : public testing::Test
{
protected:
    // Starts a peer with default options. A test that needs others calls startPeer() again, before
    // it makes a client, because a client keeps the URL of the peer it was built from.
    void SetUp() override { startPeer({}); }

    void startPeer(SocketIoPeerOptions options)
    {
        // The assignment destroys an earlier peer before the new one is started, so a repeated
        // call leaves one peer.
        m_peer = std::make_unique<SocketIoPeer>(std::move(options));
        // When this fails during SetUp, GoogleTest does not run the test body.
        ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();
    }

    // A client of `nsp`, listened to by the journal, connected unless refused.
    std::unique_ptr<SocketIoClient> makeClient(const QString &nsp, SocketIoOptions options = quickOptions())
    {
        auto client = std::make_unique<SocketIoClient>(m_peer->url(nsp), std::move(options));
        // Listening begins before the caller can call connect(), so the first report is not
        // missed. The client is returned unconnected.
        m_journal.listen(*client, kLifecycle);
        return client;
    }

    std::unique_ptr<SocketIoClient> connectedClient(const QString &nsp)
    {
        auto client = makeClient(nsp);
        // The journal may already hold connects of other clients. With one recorded, the wait
        // below is for two; waiting for one would end at once, before this client had joined.
        const int connects = m_journal.count("connect");
        client->connect();
        // EXPECT rather than ASSERT, because a GoogleTest ASSERT can only be used in a function
        // that returns void.
        EXPECT_TRUE(m_journal.waitFor("connect", connects + 1));
        return client;
    }

    // The server saw a connection to `nsp` with the client's auth payload.
    void expectAuthenticatedConnection(const std::string &nsp)
    {
        // The record is optional, so it is asserted before it is read. The comparison is with
        // kAuth, which fits only clients made with the default options.
        const auto connection = m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", nsp}}));
        ASSERT_TRUE(connection);
        EXPECT_EQ(connection->at("auth"), kAuth);
    }

    std::unique_ptr<SocketIoPeer> m_peer;
    Journal m_journal;
};

TEST_F(SocketIoClientTest, HandshakeSendsAuthToNamespaceAndConnects)
{
    // Created before the client, so that the work of making it and connecting counts towards the
    // longest gap.
    oz::test::EventLoopProbe probe;
    auto client = makeClient("/tasks");
    EXPECT_EQ(client->socketNamespace(), "/tasks");
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect"));

    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(m_journal.arguments("connect"), Json::array());
    expectAuthenticatedConnection("/tasks");
    EXPECT_LT(probe.longestGap(), kBlockedLimit);
}

TEST_F(SocketIoClientTest, ConnectWhileConnectedOpensNoSecondConnection)
{
    auto client = connectedClient("/tasks");
    const auto first = m_peer->waitFor(SocketIoPeer::recordOf("connection"));
    ASSERT_TRUE(first);
    client->connect();
    // A second connection would carry this event, kept until it had joined.
    client->emitEvent("after", Json::array());
    const auto after = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "after"}}));
    ASSERT_TRUE(after);
    // The id in the peer's records ties the event to the connection that carried it.
    EXPECT_EQ(after->at("id"), first->at("id"));
    EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("connection")), 1);
    EXPECT_EQ(m_journal.count("connect"), 1);
}

TEST_F(SocketIoClientTest, RefusalByMiddlewareIsConnectErrorWithServerMessageAndNoRetry)
{
    auto client = makeClient("/tasks", quickOptions(Json{{"token", "stolen"}}));
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect_error"));

    // The server's message and its extra data arrive together, as one object in the argument list.
    EXPECT_EQ(m_journal.arguments("connect_error"),
              Json::array({Json{{"message", "Authentication error"}, {"data", {{"reason", "invalid token"}}}}}));
    EXPECT_FALSE(client->isConnected());
    // A refusal is final: the client turns inactive and sets no timer, unlike after a failure on
    // the way, which RestartedServerIsReconnectedWithAuthAndAttemptCount shows being retried.
    EXPECT_FALSE(client->isActive());
    EXPECT_FALSE(reconnectionPending(*client));
    EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("refused")), 1);
    // The whole sequence is compared, which also shows that a client that never joined reports no
    // disconnect.
    EXPECT_EQ(m_journal.events(), QStringList{"connect_error"});
}

// One row serves both directions, server to client and client to server. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct ArgumentsCase {
    const char *name;
    Json arguments;
};

class SocketIoClientArguments : public SocketIoClientTest, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(SocketIoClientArguments, ServerEventArrivesWithItsArguments)
{
    auto client = connectedClient("/tasks");
    std::vector<Json> received;
    client->on("task:changed", [&](const Json &arguments, const SocketIoClient::Acknowledge &acknowledge) {
        // The peer sent this event without asking for an answer, so the callable is empty. A
        // listener has to test it before calling it.
        EXPECT_FALSE(acknowledge);
        received.push_back(arguments);
    });
    ASSERT_TRUE(m_peer->emitEvent("/tasks", "task:changed", GetParam().arguments));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !received.empty(); }, 5000));
    // The expected vector holds one entry, the whole argument list, so an event delivered twice by
    // now would fail as well. For the row "none" that entry is an empty list.
    EXPECT_EQ(received, std::vector<Json>{GetParam().arguments});
}

TEST_P(SocketIoClientArguments, ClientEventArrivesWithItsArguments)
{
    auto client = connectedClient("/tasks");
    client->emitEvent("tasks:list", GetParam().arguments);
    const auto event = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "tasks:list"}}));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->at("args"), GetParam().arguments);
    EXPECT_EQ(event->at("acked"), false);
    EXPECT_EQ(event->at("nsp"), "/tasks");
}

// The rows cover the shapes a list can take: empty, one object, a mix of JSON kinds including null
// and an inner list, and nested data with text beyond ASCII. The escapes are UTF-8: two bytes for
// an accented e and three for the euro sign.
INSTANTIATE_TEST_SUITE_P(
    SocketIoClient, SocketIoClientArguments,
    testing::Values(ArgumentsCase{"none", Json::array()},
                    ArgumentsCase{"one_object", Json::array({Json{{"type", "updated"}, {"taskId", 7}}})},
                    ArgumentsCase{"mixed_kinds", Json::array({1, 2.5, "text", true, nullptr, Json::array({1, "a"})})},
                    ArgumentsCase{"nested_and_unicode",
                                  Json::array({Json{{"name", "Caf\xc3\xa9 \xe2\x82\xac"}, {"deep", {{"list", {1, 2}}}}}})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SocketIoClientTest, OtherNamespaceEventsDoNotArrive)
{
    auto tasks = connectedClient("/tasks");
    auto members = connectedClient("/members");
    int tasksHeard = 0;
    int membersHeard = 0;
    tasks->on("ping:all", [&](const Json &, const SocketIoClient::Acknowledge &) { ++tasksHeard; });
    members->on("ping:all", [&](const Json &, const SocketIoClient::Acknowledge &) { ++membersHeard; });
    // Only /members is addressed. Waiting for its listener first shows that the event really went
    // out, so that silence on /tasks means something.
    ASSERT_TRUE(m_peer->emitEvent("/members", "ping:all", Json::array()));
    ASSERT_TRUE(oz::test::waitUntil([&] { return membersHeard == 1; }, 5000));
    // Anything sent to /tasks by mistake would have been heard by the time this round trip ends,
    // so the count can be checked without a fixed delay.
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    EXPECT_EQ(tasksHeard, 0);
}

// What the other tests rely on to show that nothing arrived: the round trip is done only once
// the client has answered a ping sent after everything before it, which it has then heard.
TEST_F(SocketIoClientTest, RoundTripEndsOnTheClientsAnswerToALaterPing)
{
    auto client = connectedClient("/tasks");
    int heard = 0;
    client->on("tick", [&](const Json &, const SocketIoClient::Acknowledge &) { ++heard; });
    // A long backlog makes the difference visible: a round trip that ended when its ping was
    // merely sent could leave the count short of 2000.
    ASSERT_TRUE(m_peer->run({{"cmd", "burst"}, {"nsp", "/tasks"}, {"event", "tick"}, {"count", 2000}}));
    // Marks where the new records begin, so that heartbeats from before the round trip are not
    // taken for its answer.
    const std::size_t sent = m_peer->records().size();
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    EXPECT_EQ(heard, 2000);

    // The iterators are taken only after the round trip, since a record added later could
    // reallocate the vector and invalidate them.
    const std::vector<Json> &records = m_peer->records();
    const auto answered = std::find_if(records.begin() + std::ptrdiff_t(sent), records.end(),
                                       SocketIoPeer::recordOf("heartbeat", {{"nsp", "/tasks"}}));
    const auto done = std::find_if(records.begin() + std::ptrdiff_t(sent), records.end(),
                                   SocketIoPeer::recordOf("done", {{"cmd", "roundTrip"}}));
    ASSERT_NE(done, records.end());
    // If no heartbeat was recorded, `answered` is the end iterator, which does not come before
    // `done`, so a missing answer fails here too.
    EXPECT_LT(answered, done) << "the round trip ended before the client answered";
}

TEST_F(SocketIoClientTest, ClientAcknowledgesServerEvent)
{
    auto client = connectedClient("/tasks");
    client->on("confirm", [](const Json &arguments, const SocketIoClient::Acknowledge &acknowledge) {
        ASSERT_TRUE(acknowledge);
        // The arguments are a list themselves, so [42] is answered with ["seen", [42]]: a nested
        // list, not a flat one.
        acknowledge(Json::array({"seen", arguments}));
    });
    ASSERT_TRUE(m_peer->emitWithAck("/tasks", "confirm", Json::array({42}), 9));
    // The 9 passed to emitWithAck() comes back in the record and links the answer to its event.
    const auto ack = m_peer->waitFor(SocketIoPeer::recordOf("ack", {{"ack", 9}}));
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->at("error"), nullptr);
    EXPECT_EQ(ack->at("args"), Json::array({"seen", Json::array({42})}));
}

TEST_F(SocketIoClientTest, EventsEmittedBeforeConnectAreSentAfterIt)
{
    auto client = makeClient("/tasks");
    // There is no connection yet, so the client has to hold both events, each with its own
    // arguments, until it has joined the namespace.
    client->emitEvent("first", Json::array({1}));
    client->emitEvent("second", Json::array({2}));
    client->connect();
    const auto first = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "first"}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at("args"), Json::array({1}));
    const auto second = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "second"}}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->at("args"), Json::array({2}));
}

TEST_F(SocketIoClientTest, ReservedEventsAndNonListArgumentsCannotBeSent)
{
    auto client = connectedClient("/tasks");
    // The check happens in the call itself: the exception leaves emitEvent() directly, without a
    // turn of the event loop. The trace names the event that failed.
    for (const QString &name : kLifecycle) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(client->emitEvent(name), std::invalid_argument);
    }
    // The name is allowed here, so the exception comes from the arguments: an object is not a
    // list.
    EXPECT_THROW(client->emitEvent("tasks:list", Json::object()), std::invalid_argument);
}

TEST_F(SocketIoClientTest, ListenersRunInOrderAndOneAddedWhileTheyRunHearsTheNextEvent)
{
    auto client = connectedClient("/tasks");
    QStringList calls;
    client->on("tick", [&](const Json &, const SocketIoClient::Acknowledge &) {
        calls << "first";
        // Adds the late listener once. At the first event the list holds just "first", so its size
        // is 1; at the second event it is already 3 at this point.
        if (calls.size() == 1)
            client->on("tick", [&](const Json &, const SocketIoClient::Acknowledge &) { calls << "late"; });
    });
    client->on("tick", [&](const Json &, const SocketIoClient::Acknowledge &) { calls << "second"; });
    ASSERT_TRUE(m_peer->emitEvent("/tasks", "tick", Json::array()));
    // Waits for exact sizes: 2 after the first event, then 2 + 3 = 5 after the second, when the
    // late listener takes part as well.
    ASSERT_TRUE(oz::test::waitUntil([&] { return calls.size() == 2; }, 5000));
    EXPECT_EQ(calls, (QStringList{"first", "second"}));

    ASSERT_TRUE(m_peer->emitEvent("/tasks", "tick", Json::array()));
    ASSERT_TRUE(oz::test::waitUntil([&] { return calls.size() == 5; }, 5000));
    EXPECT_EQ(calls, (QStringList{"first", "second", "first", "second", "late"}));
}

TEST_F(SocketIoClientTest, ServerDisconnectIsReportedAndNotRetried)
{
    auto client = connectedClient("/tasks");
    ASSERT_TRUE(m_peer->disconnectClients("/tasks"));
    ASSERT_TRUE(m_journal.waitFor("disconnect"));

    EXPECT_EQ(m_journal.arguments("disconnect"), Json::array({"io server disconnect"}));
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(client->isActive());
    EXPECT_FALSE(reconnectionPending(*client));
    EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("connection")), 1);

    // Joining again by hand works after a server disconnect. It is reported as a second connect
    // but not as a reconnect, which is kept for the client's own attempts.
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect", 2));
    EXPECT_EQ(m_journal.count("reconnect"), 0);
}

TEST_F(SocketIoClientTest, ServerDisconnectIsJoinedAgainAfterTheBackOffWhenTheOptionsSaySo)
{
    SocketIoOptions options = quickOptions();
    options.reconnectAfterServerDisconnect = true;
    auto client = makeClient("/tasks", options);
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect"));
    ASSERT_TRUE(m_peer->disconnectClients("/tasks"));
    ASSERT_TRUE(m_journal.waitFor("disconnect"));
    EXPECT_EQ(m_journal.arguments("disconnect"), Json::array({"io server disconnect"}));
    // The client counts as active while it waits between attempts, although it is not connected.
    EXPECT_TRUE(client->isActive());
    EXPECT_TRUE(reconnectionPending(*client)) << "the back-off's first delay comes before the attempt";

    ASSERT_TRUE(m_journal.waitFor("reconnect"));
    EXPECT_EQ(m_journal.arguments("reconnect"), Json::array({1}));
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("connection")), 2);
    // The connect is reported before the reconnect, so a listener for reconnect finds the client
    // already joined.
    EXPECT_EQ(m_journal.events(), (QStringList{"connect", "disconnect", "connect", "reconnect"}));
}

TEST_F(SocketIoClientTest, ClientDisconnectLeavesNamespace)
{
    auto client = connectedClient("/tasks");
    client->disconnect();
    // Checked without waiting: disconnect() changes the state and reports to the journal before it
    // returns. Only the peer's record has to be waited for.
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(m_journal.arguments("disconnect"), Json::array({"io client disconnect"}));
    const auto gone = m_peer->waitFor(SocketIoPeer::recordOf("disconnect", {{"nsp", "/tasks"}}));
    ASSERT_TRUE(gone);
    // Each side words the reason for itself: the client reports "io client disconnect" and the
    // peer records this text.
    EXPECT_EQ(gone->at("reason"), "client namespace disconnect");
}

TEST_F(SocketIoClientTest, RestartedServerIsReconnectedWithAuthAndAttemptCount)
{
    auto client = connectedClient("/tasks");
    m_peer->kill();
    // Measured from here: killing the peer waits for it, which is the test's doing.
    oz::test::EventLoopProbe probe;
    ASSERT_TRUE(m_journal.waitFor("disconnect"));
    EXPECT_EQ(m_journal.arguments("disconnect"), Json::array({"transport close"}));
    // Let a few attempts fail against the closed port before the server is back.
    ASSERT_TRUE(m_journal.waitFor("connect_error", 2));
    // The client keeps the URL it was built with, so an attempt can succeed only if the peer comes
    // back at the same address.
    ASSERT_TRUE(m_peer->start()) << m_peer->error().toStdString();

    ASSERT_TRUE(m_journal.waitFor("reconnect"));
    // The number of failures depends on timing, so it is read from the journal. After two failed
    // attempts the third succeeds, and reconnect reports 2 + 1 = 3.
    const int failures = m_journal.count("connect_error");
    EXPECT_EQ(m_journal.arguments("reconnect"), Json::array({failures + 1}));
    EXPECT_EQ(m_journal.arguments("connect_error").at(0).at("message"), "websocket error");
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(m_journal.events().last(), "reconnect");
    EXPECT_EQ(m_journal.events()[m_journal.events().size() - 2], "connect");
    expectAuthenticatedConnection("/tasks");
    EXPECT_LT(probe.longestGap(), kBlockedLimit);
}

TEST_F(SocketIoClientTest, AuthIsSentAgainAndCanBeRefusedOnReconnection)
{
    auto client = connectedClient("/tasks");
    // Replaced before the restart, so that the client's unchanged token no longer fits when it
    // joins again.
    ASSERT_TRUE(m_peer->setTokens({"rotated"}));
    m_peer->kill();
    ASSERT_TRUE(m_peer->start());
    const auto refused = m_peer->waitFor(SocketIoPeer::recordOf("refused", {{"nsp", "/tasks"}}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->at("auth"), kAuth);
    // Attempts made while the server was down failed on the way; the refusal is the last.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !client->isActive(); }, 5000));
    // The refusal is the last report, but its position varies with the attempts that failed before
    // it: with three reports it has index 2.
    const int failures = m_journal.count("connect_error");
    EXPECT_EQ(m_journal.arguments("connect_error", failures - 1).at(0).at("message"), "Authentication error");
    EXPECT_EQ(m_journal.count("reconnect"), 0);
}

TEST_F(SocketIoClientTest, SilentServerCountsAsLostAndIsReconnected)
{
    // Frequent heartbeats, and a second more for each: a loaded machine may keep the client
    // from hearing one for a few hundred milliseconds without the server having gone quiet.
    startPeer({.pingInterval = milliseconds(150), .pingTimeout = milliseconds(1000)});
    auto client = connectedClient("/tasks");
    // Several heartbeats pass while the server still speaks.
    ASSERT_TRUE(oz::test::waitUntil([&] { return m_peer->count(SocketIoPeer::recordOf("heartbeat")) >= 3; }, 5000));
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(m_journal.count("disconnect"), 0);

    // The peer stops speaking without closing the connection, so the client can notice only by the
    // missing heartbeat. Under Engine.IO 4 that takes 150 + 1000 = 1150 ms from the last ping,
    // well within the five seconds allowed.
    ASSERT_TRUE(m_peer->silence());
    ASSERT_TRUE(m_journal.waitFor("disconnect", 1, milliseconds(5000)));
    EXPECT_EQ(m_journal.arguments("disconnect"), Json::array({"ping timeout"}));
    ASSERT_TRUE(m_journal.waitFor("reconnect"));
    EXPECT_EQ(m_journal.arguments("reconnect"), Json::array({1}));
    EXPECT_TRUE(oz::test::waitUntil([&] { return m_peer->count(SocketIoPeer::recordOf("connection")) == 2; }, 5000));
}

TEST_F(SocketIoClientTest, AttemptLimitEndsReconnection)
{
    m_peer->kill();
    SocketIoOptions options = quickOptions();
    // The limit counts reconnections, not the first connect: 1 + 2 = 3 failures are expected
    // before the client becomes inactive.
    options.reconnectionAttempts = 2;
    auto client = makeClient("/tasks", std::move(options));
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect_error", 3));
    EXPECT_FALSE(client->isActive());
    EXPECT_FALSE(reconnectionPending(*client));
    EXPECT_EQ(m_journal.count("connect_error"), 3);
}

TEST_F(SocketIoClientTest, DisconnectStopsPendingReconnection)
{
    m_peer->kill();
    auto client = makeClient("/tasks");
    client->connect();
    ASSERT_TRUE(m_journal.waitFor("connect_error"));
    // Shows that a timer is running now, so that the check after disconnect() proves it was
    // stopped.
    ASSERT_TRUE(reconnectionPending(*client));
    client->disconnect();
    EXPECT_FALSE(reconnectionPending(*client));
    EXPECT_FALSE(client->isActive());
    // The client never joined, so leaving gives no disconnect report.
    EXPECT_EQ(m_journal.count("disconnect"), 0);
}

TEST_F(SocketIoClientTest, ServerThatNeverHandshakesTimesOut)
{
    // The system completes the TCP connection for a listening socket, but nothing here answers the
    // handshake. Only the client's own timeout can end the attempt.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    SocketIoOptions options = quickOptions();
    options.timeout = milliseconds(300);
    // Without reconnection the one timeout leaves the client inactive, and the journal holds a
    // single failure to compare.
    options.reconnection = false;
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/tasks").arg(mute.serverPort())), std::move(options));
    m_journal.listen(client, kLifecycle);
    client.connect();
    ASSERT_TRUE(m_journal.waitFor("connect_error"));
    EXPECT_EQ(m_journal.arguments("connect_error"), Json::array({Json{{"message", "timeout"}}}));
    EXPECT_FALSE(client.isActive());
}

} // namespace
} // namespace tk
