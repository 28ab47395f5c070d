/*
 * Runs the client against a Socket.IO peer that can push events, drop connections, be killed and
 * be started again. SetUp() attaches a recorder to each of the client's four streams before any
 * test connects, so the recorders hold the history from the first status on. Coming up takes two
 * steps: connect() opens the socket, and the server's own "connected" event then turns the status
 * to connected. Tests that expect silence make a round trip to the peer first, so that a late
 * message has had its chance to arrive.
 */
#include "core/api/websocket_clients/task_web_socket_client.h"

#include "core/api/websocket_clients/web_socket_state_error.h"

#include "tests/app/change_events/banner_task_json.h"
#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/event_loop_probe.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace oz {
namespace {

using test::Published;
using test::SocketIoPeer;


// Carries a task id but no task, so a test that needs a task adds one.
tk::Json changePayload(const char *type)
{
    return {{"type", type}, {"taskId", 7}, {"changes", {{"status", "printing"}}}, {"timestamp", "2024-03-05T10:00:00Z"}};
}

class TaskWebSocketClientTest : public test::RealtimeClientTest
{
protected:
    void SetUp() override
    {
        RealtimeClientTest::SetUp();
        // The retry settings come from the fixture, as tests below sit through real reconnections
        // within a few seconds.
        m_client = std::make_unique<TaskWebSocketClient>(baseUrl(), &test::sessionToken, test::quickReconnection());
        m_statuses = std::make_unique<Published<ConnectionStatus>>(m_client.get(), &TaskWebSocketClient::connectionStatus);
        m_changes = std::make_unique<Published<TaskChangeEvent>>(m_client.get(), &TaskWebSocketClient::taskChanges);
        m_lists = std::make_unique<Published<std::vector<Task>>>(m_client.get(), &TaskWebSocketClient::taskList);
        m_errors = std::make_unique<Published<QString>>(m_client.get(), &TaskWebSocketClient::errors);
    }

    // Waits for the recorded status and not for the client's own, so a test that counts statuses
    // afterwards starts with connecting and connected already in the list.
    void connectAndHearConnected()
    {
        oz::test::waitForTask(m_client->connect());
        serverSaysConnected("/tasks");
        ASSERT_TRUE(oz::test::waitUntil([&] {
            return !m_statuses->values().empty() && m_statuses->values().back() == ConnectionStatus::connected;
        }, 5000));
    }

    // Socket.IO events carry a list of arguments; the payload is wrapped to be the only one.
    void push(const char *event, tk::Json payload) { ASSERT_TRUE(m_peer->emitEvent("/tasks", event, tk::Json::array({payload}))); }

    // Declared before the recorders that point at it, so it is destroyed after them.
    std::unique_ptr<TaskWebSocketClient> m_client;
    std::unique_ptr<Published<ConnectionStatus>> m_statuses;
    std::unique_ptr<Published<TaskChangeEvent>> m_changes;
    std::unique_ptr<Published<std::vector<Task>>> m_lists;
    std::unique_ptr<Published<QString>> m_errors;
};

TEST_F(TaskWebSocketClientTest, ConnectsWithTokenAndCountsAsUpOnServerConnected)
{
    // Watches the event loop while the client connects. A gap of a second or more would mean that
    // connecting blocked the thread.
    test::EventLoopProbe probe;
    oz::test::waitForTask(m_client->connect());
    const auto connection = m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}}));
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->at("auth"), (tk::Json{{"token", "valid-token"}}));
    // By the time the peer has answered, anything the bare connection might have triggered has
    // arrived, so the status below is a settled one.
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    // The socket's own connect is not listened to.
    EXPECT_EQ(m_client->status(), ConnectionStatus::connecting);

    serverSaysConnected("/tasks");
    ASSERT_TRUE(m_statuses->waitForCount(2));
    EXPECT_EQ(m_statuses->values(), (std::vector{ConnectionStatus::connecting, ConnectionStatus::connected}));
    EXPECT_LT(probe.longestGap(), std::chrono::milliseconds(1000));
}

TEST_F(TaskWebSocketClientTest, ConnectWhenConnectedPublishesNothingAndOpensNoSecondSocket)
{
    connectAndHearConnected();
    const auto first = m_peer->waitFor(SocketIoPeer::recordOf("connection"));
    ASSERT_TRUE(first);
    const std::size_t published = m_statuses->values().size();
    oz::test::waitForTask(m_client->connect());
    // Goes out on whichever socket the client holds now.
    m_client->listTasks(tk::Json::object());
    const auto request = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "tasks:list"}}));
    ASSERT_TRUE(request);
    // The request carries the id of the first connection, so the second connect() neither replaced
    // the socket nor opened another beside it.
    EXPECT_EQ(request->at("id"), first->at("id"));
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    EXPECT_EQ(m_statuses->values().size(), published);
    EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("connection")), 1);
}

TEST_F(TaskWebSocketClientTest, ChangeEventsArriveDecoded)
{
    connectAndHearConnected();
    push("task:changed", changePayload("status_changed"));
    // An unknown type is no decoding error; this change arrives as `updated`.
    push("task:updated", changePayload("archived"));
    tk::Json withTask = changePayload("created");
    withTask["task"] = test::kBannerTaskJson;
    // With the id gone but the task kept, the event's taskId must stay empty: it is not filled in
    // from the task's own id 7.
    withTask.erase("taskId");
    push("project:updated", withTask);
    // Three different event names feed this one stream, in the order they were pushed.
    ASSERT_TRUE(m_changes->waitForCount(3));
    const auto &changes = m_changes->values();
    EXPECT_EQ(changes[0].type, TaskChangeType::statusChanged);
    EXPECT_EQ(changes[0].taskId, 7);
    EXPECT_EQ(changes[1].type, TaskChangeType::updated);
    EXPECT_EQ(changes[2].taskId, std::nullopt);
    ASSERT_TRUE(changes[2].task);
    EXPECT_EQ(changes[2].task->name, "Banner");
}

TEST_F(TaskWebSocketClientTest, UndecodableChangesAreDroppedWithTheirLines)
{
    connectAndHearConnected();
    // Starts after the connection is up, so it holds only what the pushes below cause.
    test::ConsoleCapture console;
    tk::Json noTimestamp = changePayload("updated");
    noTimestamp.erase("timestamp");
    tk::Json badTimestamp = changePayload("updated");
    badTimestamp["timestamp"] = "last tuesday";
    push("task:changed", noTimestamp);
    push("task:updated", badTimestamp);
    push("project:updated", noTimestamp);
    // The one good change goes last. Once it is heard, the three bad ones before it have been
    // handled, and a count of 1 proves that they were dropped.
    push("task:changed", changePayload("deleted"));
    ASSERT_TRUE(m_changes->waitForCount(1));
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    EXPECT_EQ(m_changes->values().size(), 1u);
    EXPECT_EQ(m_changes->values()[0].type, TaskChangeType::deleted);
    EXPECT_EQ(console.linesStartingWith("Error parsing task:updated event: ").size(), 1);
    EXPECT_EQ(console.linesStartingWith("Error parsing project:updated event: ").size(), 1);
    // A bad task:changed is dropped without a line, unlike the other two events. None of the three
    // reaches the error stream or touches the status.
    EXPECT_TRUE(console.linesStartingWith("Error parsing task:changed").isEmpty());
    EXPECT_TRUE(m_errors->values().empty());
    EXPECT_EQ(m_client->status(), ConnectionStatus::connected);
}

TEST_F(TaskWebSocketClientTest, TaskListAndTaskDataShareTheListStream)
{
    connectAndHearConnected();
    push("tasks:list", {{"tasks", tk::Json::array({test::kBannerTaskJson, test::kBannerTaskJson})}});
    // A single task is published as a list of one, so listeners of the list stream see sizes 2 and
    // then 1.
    push("task:data", {{"task", test::kBannerTaskJson}});
    ASSERT_TRUE(m_lists->waitForCount(2));
    EXPECT_EQ(m_lists->values()[0].size(), 2u);
    ASSERT_EQ(m_lists->values()[1].size(), 1u);
    EXPECT_EQ(m_lists->values()[1][0].id(), 7);
}

TEST_F(TaskWebSocketClientTest, BadTaskListPublishesErrorText)
{
    connectAndHearConnected();
    test::ConsoleCapture console;
    // The entry's id is text, so it does not decode. That fails the whole list: an error text is
    // published and no list at all.
    push("tasks:list", {{"tasks", tk::Json::array({{{"id", "x"}}})}});
    ASSERT_TRUE(m_errors->waitForCount(1));
    EXPECT_TRUE(m_errors->values()[0].startsWith("Failed to parse task list: "));
    EXPECT_EQ(console.linesStartingWith("Error parsing tasks:list: ").size(), 1);
    EXPECT_TRUE(m_lists->values().empty());
}

TEST_F(TaskWebSocketClientTest, ServerErrorTextOrUnknownError)
{
    connectAndHearConnected();
    push("error", {{"message", "Task not found"}});
    push("error", tk::Json::object());
    // A null message counts as a missing one, and both give the fallback text.
    push("error", {{"message", nullptr}});
    ASSERT_TRUE(m_errors->waitForCount(3));
    EXPECT_EQ(m_errors->values(), (std::vector<QString>{"Task not found", "Unknown error", "Unknown error"}));
}

TEST_F(TaskWebSocketClientTest, ListTasksNeedsConnectedSocketOnly)
{
    EXPECT_THROW(m_client->listTasks(tk::Json::object()), WebSocketStateError);
    // EXPECT_THROW cannot look at the message, so the call is made again to compare its text.
    try {
        m_client->listTasks(tk::Json::object());
    } catch (const WebSocketStateError &error) {
        EXPECT_STREQ(error.what(), "WebSocket is not connected. Call connect() first.");
    }
    oz::test::waitForTask(m_client->connect());
    // Connected socket, but the server has not said "connected" yet.
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("connection", {{"nsp", "/tasks"}})));
    // The peer can record the connection before the client has learned of it, so the call is
    // repeated until it stops throwing. A throwing call sends nothing, and the loop ends with the
    // first that goes through.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        try {
            m_client->listTasks({{"projectId", "p1"}});
            return true;
        } catch (const WebSocketStateError &) {
            return false;
        }
    }, 5000));
    const auto request = m_peer->waitFor(SocketIoPeer::recordOf("event", {{"event", "tasks:list"}}));
    ASSERT_TRUE(request);
    // The filter travels unchanged as the event's only argument.
    EXPECT_EQ(request->at("args"), tk::Json::array({{{"projectId", "p1"}}}));
}

TEST_F(TaskWebSocketClientTest, FiveConnectErrorsTurnToErrorAndReconnectRestartsTheCount)
{
    connectAndHearConnected();
    m_peer->kill();
    // Waits for the second error, which comes from the sixth failed attempt, so that the list
    // below shows the error status being repeated and not only reached.
    ASSERT_TRUE(m_errors->waitForCount(2, 10000));
    EXPECT_EQ(m_errors->values()[0], "Failed to connect after 5 attempts");
    ASSERT_TRUE(m_peer->start());
    ASSERT_TRUE(oz::test::waitUntil([&] { return m_statuses->values().back() == ConnectionStatus::connected; }, 5000));

    // Skips connecting and connected from the first connection. What follows is disconnected, four
    // times reconnecting for attempts one to four, then error for the fifth and again for the
    // sixth: seven entries, with connected somewhere after them.
    std::vector<ConnectionStatus> afterLoss(m_statuses->values().begin() + 2, m_statuses->values().end());
    ASSERT_GE(afterLoss.size(), 8u);
    const std::vector<ConnectionStatus> expectedStart{
        ConnectionStatus::disconnected, ConnectionStatus::reconnecting, ConnectionStatus::reconnecting,
        ConnectionStatus::reconnecting, ConnectionStatus::reconnecting, ConnectionStatus::error, ConnectionStatus::error};
    // Only the first seven and the last are compared, because more attempts may fail while the
    // peer is starting.
    EXPECT_EQ(std::vector(afterLoss.begin(), afterLoss.begin() + 7), expectedStart);
    EXPECT_EQ(afterLoss.back(), ConnectionStatus::connected);

    // After a fresh loss the status is reconnecting again. Had the count carried on from the
    // earlier failures, the next one would have given error straight away.
    m_peer->kill();
    ASSERT_TRUE(oz::test::waitUntil([&] { return m_client->status() == ConnectionStatus::reconnecting; }, 5000));
}

// Whatever sent the socket away, it comes back by itself, shows it in its status, and tells
// its holders once that what changed meanwhile was not pushed.
TEST_F(TaskWebSocketClientTest, ASocketSentAwayComesBackAndSaysItReconnected)
{
    // Each row cuts the connection in its own way and names the reason the client must log for it.
    const struct {
        const char *name;
        std::function<bool(SocketIoPeer &)> sendAway;
        const char *reason;
    } cases[] = {
        {"connection_lost", [](SocketIoPeer &peer) { return peer.dropConnections("/tasks"); }, "transport close"},
        {"server_ended_the_namespace", [](SocketIoPeer &peer) { return peer.disconnectClients("/tasks"); }, "io server disconnect"},
    };
    int reconnects = 0;
    // Serves as the context of the connection below. It is declared after the counter, so it goes
    // first and no late signal can write to a counter that is gone.
    QObject listener;
    // Attached before the first connection, so that the check for 0 below means something.
    QObject::connect(m_client.get(), &TaskWebSocketClient::reconnected, &listener, [&reconnects] { ++reconnects; });
    test::ConsoleCapture console;
    connectAndHearConnected();
    EXPECT_EQ(reconnects, 0) << "the first connection is no reconnect";
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const int connections = m_peer->count(SocketIoPeer::recordOf("connection"));
        const std::size_t published = m_statuses->values().size();
        // The counts are taken anew for each row, because the client and its recorders carry on
        // from one row to the next.
        const int heard = reconnects;
        ASSERT_TRUE(row.sendAway(*m_peer));
        ASSERT_TRUE(oz::test::waitUntil([&] { return reconnects == heard + 1; }, 5000));
        // Exactly two more statuses, with no reconnecting between them. The test sends no new
        // "connected" event here, so the reopened socket alone must bring the status back.
        ASSERT_TRUE(m_statuses->waitForCount(published + 2));
        EXPECT_EQ(std::vector(m_statuses->values().begin() + std::ptrdiff_t(published), m_statuses->values().end()),
                  (std::vector{ConnectionStatus::disconnected, ConnectionStatus::connected}));
        EXPECT_TRUE(console.lines().contains(QStringLiteral("WebSocket disconnected: ") + row.reason));
        EXPECT_EQ(m_peer->count(SocketIoPeer::recordOf("connection")), connections + 1);
        // Connected again for real: a list request reaches the server.
        m_client->listTasks(tk::Json::object());
        ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    }
    EXPECT_EQ(reconnects, 2);
}

TEST_F(TaskWebSocketClientTest, FailureToOpenGivesErrorStatusTextAndFailedTask)
{
    // A client of its own with a scheme it cannot open. The failure has to show in three places:
    // the task throws, the error stream gets a text, and the status ends at error.
    TaskWebSocketClient client("ftp://127.0.0.1:1", &test::sessionToken);
    Published<ConnectionStatus> statuses(&client, &TaskWebSocketClient::connectionStatus);
    Published<QString> errors(&client, &TaskWebSocketClient::errors);
    // QCoro::waitFor never returns from a task that throws; waitForTask hands the failure back.
    EXPECT_THROW(test::waitForTask(client.connect()), std::invalid_argument);
    ASSERT_TRUE(errors.waitForCount(1));
    EXPECT_TRUE(errors.values()[0].startsWith("Connection failed: "));
    EXPECT_EQ(statuses.values(), (std::vector{ConnectionStatus::connecting, ConnectionStatus::error}));
}

TEST_F(TaskWebSocketClientTest, DisposeClosesTheStreams)
{
    connectAndHearConnected();
    m_client->dispose();
    ASSERT_TRUE(oz::test::waitUntil([&] { return m_statuses->values().back() == ConnectionStatus::disconnected; }, 5000));
    // Counted once disconnected has been recorded, since that status is still published; nothing
    // may follow it.
    const std::size_t published = m_statuses->values().size();
    EXPECT_THROW(m_client->listTasks(tk::Json::object()), WebSocketStateError);
    // The client has left, and what it had queued has run.
    ASSERT_TRUE(m_peer->waitFor(SocketIoPeer::recordOf("disconnect", {{"nsp", "/tasks"}})));
    ASSERT_TRUE(m_peer->roundTrip("/tasks"));
    EXPECT_EQ(m_statuses->values().size(), published);
}

} // namespace
} // namespace oz
