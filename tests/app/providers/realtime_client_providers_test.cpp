/*
 * Checks the session's realtime clients: reading a provider connects its namespace, and dropping
 * the container closes it. A parameterised test runs the same steps for the task, company, member
 * and message clients. Two further tests follow the task client, one carrying a server event
 * through to a stream provider and one starting it with no stored token.
 */
#include "providers/realtime_client_providers.h"

#include "tests/app/providers/session_clients.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>
#include <toolkit/state/stream_provider.h>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace oz::test {
namespace {

struct ClientCase {
    const char *name;
    const char *nsp;
    // Returns a bare pointer so that four client types fit one signature; the container has to
    // outlive its use.
    std::function<RealtimeClient *(tk::ProviderContainer &)> read;
};

// GoogleTest picks this up to show the case by name rather than as raw bytes.
void PrintTo(const ClientCase &row, std::ostream *out)
{
    *out << row.name;
}

class SessionClient : public SessionClients, public testing::WithParamInterface<ClientCase> {};

TEST_P(SessionClient, ConnectsItsNamespaceWithTheStoredTokenAndClosesWithTheSession)
{
    // Held by pointer so that the test can end the session midway and still watch the peer.
    auto container = std::make_unique<tk::ProviderContainer>();
    RealtimeClient *client = GetParam().read(*container);
    ASSERT_TRUE(client);
    EXPECT_TRUE(connectedTo(GetParam().nsp)) << "connected at once, with the session token as auth";
    EXPECT_EQ(GetParam().read(*container), client) << "one client per session";

    container.reset(); // sign-out replaces the scope's container
    // The client pointer is not used from here on, as its container is gone; the peer's record
    // shows the disconnect.
    EXPECT_TRUE(peer.waitFor(SocketIoPeer::recordOf("disconnect", {{"nsp", GetParam().nsp}})));
}

INSTANTIATE_TEST_SUITE_P(
    Providers, SessionClient,
    testing::Values(ClientCase{"tasks", "/tasks",
                               [](tk::ProviderContainer &c) { return c.read(taskWebSocketClientProvider).get(); }},
                    ClientCase{"companies", "/companies",
                               [](tk::ProviderContainer &c) { return c.read(companyWebSocketClientProvider).get(); }},
                    ClientCase{"members", "/members",
                               [](tk::ProviderContainer &c) { return c.read(memberWebSocketClientProvider).get(); }},
                    ClientCase{"messages", "/messages",
                               [](tk::ProviderContainer &c) { return c.read(messageWebSocketClientProvider).get(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// What a state holder does with a client: watch its provider and take its events as a stream.
const tk::StreamProvider<TaskChangeEvent> latestTaskChangeProvider{
    [](tk::Ref ref) { return ref.watch(taskWebSocketClientProvider)->taskChangeStream(); }};

TEST_F(SessionClients, TheTaskClientsChangesReachAStreamProvider)
{
    tk::ProviderContainer container;
    // This first read also creates the client, so it has to come before the wait for the
    // connection.
    EXPECT_TRUE(container.read(latestTaskChangeProvider).isLoading());
    ASSERT_TRUE(connectedTo("/tasks"));
    // Carries the changed field and the task's id, not a whole task.
    const tk::Json change = {{"type", "status_changed"}, {"taskId", 7}, {"changes", {{"status", "printing"}}},
                             {"timestamp", "2024-03-05T10:00:00Z"}};
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/tasks"), QStringLiteral("task:changed"), tk::Json::array({change})));

    ASSERT_TRUE(oz::test::waitUntil([&] { return container.read(latestTaskChangeProvider).hasValue(); }));
    const TaskChangeEvent &event = *container.read(latestTaskChangeProvider).value();
    EXPECT_EQ(event.type, TaskChangeType::statusChanged);
    EXPECT_EQ(event.taskId, 7);
}

TEST_F(SessionClients, WithoutAStoredTokenTheClientReportsTheFailureOnItsStreams)
{
    // The token has to be gone before the container first reads the client, because that read
    // starts the connection.
    waitForTask(transport.store->remove(LocalHttp::kTokenKey));
    LocalHttp::resetStores([store = transport.store] { return store; });
    tk::ProviderContainer container;
    std::vector<QString> errors;
    // Declared before the client is read and used as the context of the subscription.
    QObject listener;
    const std::shared_ptr<TaskWebSocketClient> client = container.read(taskWebSocketClientProvider);
    client->errorStream().listen(&listener, [&errors](const QString &text) { errors.push_back(text); });

    // The failure comes as text on the stream, not as an exception from the read above, so the
    // event loop has to run first.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front(), "Connection failed: no session token is stored");
    EXPECT_EQ(client->status(), ConnectionStatus::error);
}

} // namespace
} // namespace oz::test
