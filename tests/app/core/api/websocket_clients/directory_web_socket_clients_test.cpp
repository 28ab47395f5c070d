/*
 * Drives the company, member and message clients against a socket.io peer run by the test, and
 * checks both what they send and what they publish. A test makes the client, attaches Published
 * recorders to the signals it needs, and calls bringUp() to reach the connected status. From there
 * the peer emits events, its records show the client's subscriptions, and the console capture
 * shows what was logged. Several tests end with a round trip through the namespace before they
 * check that nothing more arrived.
 */
#include "core/api/websocket_clients/company_web_socket_client.h"
#include "core/api/websocket_clients/member_web_socket_client.h"
#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/api/websocket_clients/web_socket_state_error.h"

#include "tests/app/core/api/websocket_clients/acme_company_json.h"
#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::Published;
using test::SocketIoPeer;


class DirectoryClientTest : public test::RealtimeClientTest
{
protected:
    // Needs only connect() and status() from the client. The order matters: the server's
    // "connected" goes out after the socket has joined the namespace, and the status is polled
    // because the client handles that event asynchronously.
    template<class Client>
    void bringUp(Client &client, const QString &nsp)
    {
        oz::test::waitForTask(client.connect());
        serverSaysConnected(nsp);
        ASSERT_TRUE(oz::test::waitUntil([&] { return client.status() == ConnectionStatus::connected; }, 5000));
    }

    // The subscribe events the server received, in order, as [event, id].
    [[nodiscard]] std::vector<std::pair<std::string, tk::Json>> subscriptionEvents(const std::string &prefix) const
    {
        std::vector<std::pair<std::string, tk::Json>> events;
        for (const tk::Json &record : m_peer->records()) {
            // Calling rfind with position 0 tests for a prefix. The type is checked first, so
            // records of other kinds are never asked for "event" or "args". A matching event must
            // carry an argument, since at(0) throws on an empty list.
            if (record.value("type", "") == "event" && record.at("event").get<std::string>().rfind(prefix, 0) == 0)
                events.emplace_back(record.at("event").get<std::string>(), record.at("args").at(0));
        }
        return events;
    }
};

TEST_F(DirectoryClientTest, CompanySubscriptionsNeedConnectionAndAreReplayedOnConnected)
{
    CompanyWebSocketClient client(baseUrl(), &test::sessionToken, test::quickReconnection());
    EXPECT_THROW(client.subscribeToCompany("c1"), WebSocketStateError);
    EXPECT_THROW(client.listCompanies(), WebSocketStateError);

    bringUp(client, "/companies");
    client.subscribeToCompany("c1");
    client.subscribeToCompany("c2");
    client.unsubscribeFromCompany("c1");
    // A second "connected" on the live socket triggers the replay. Of c1 and c2 only c2 is still
    // subscribed, so the count goes from three events to four, and the fourth is c2 again.
    ASSERT_TRUE(m_peer->emitEvent("/companies", "connected", tk::Json::array({"again"})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return subscriptionEvents("company:").size() == 4; }, 5000));
    const std::vector<std::pair<std::string, tk::Json>> expected{
        {"company:subscribe", "c1"}, {"company:subscribe", "c2"}, {"company:unsubscribe", "c1"}, {"company:subscribe", "c2"}};
    EXPECT_EQ(subscriptionEvents("company:"), expected);

    // A disconnect forgets them: connected again, the client subscribes to nothing.
    client.disconnect();
    oz::test::waitForTask(client.connect());
    // The peer still holds the record of the first connection, so the second one is recognised by
    // a count of 2 and not by the mere presence of a record.
    ASSERT_TRUE(oz::test::waitUntil(
        [&] { return m_peer->count(SocketIoPeer::recordOf("connection", {{"nsp", "/companies"}})) == 2; }, 5000));
    ASSERT_TRUE(m_peer->emitEvent("/companies", "connected", tk::Json::array({tk::Json{{"userId", "u1"}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return client.status() == ConnectionStatus::connected; }, 5000));
    // The comparison expects nothing new, so the round trip gives a stray subscribe time to be
    // recorded first.
    ASSERT_TRUE(m_peer->roundTrip("/companies"));
    EXPECT_EQ(subscriptionEvents("company:"), expected);
}

TEST_F(DirectoryClientTest, CompanyChangeWithoutIdIsDroppedWithOnlyTheDataLine)
{
    CompanyWebSocketClient client(baseUrl(), &test::sessionToken, test::quickReconnection());
    Published<CompanyChangeEvent> changes(&client, &CompanyWebSocketClient::companyChanges);
    Published<std::vector<Company>> lists(&client, &CompanyWebSocketClient::companyList);
    bringUp(client, "/companies");
    test::ConsoleCapture console;
    const tk::Json noId{{"type", "created"}, {"timestamp", "2024-01-02T03:04:05Z"}};
    ASSERT_TRUE(m_peer->emitEvent("/companies", "company:changed", tk::Json::array({noId})));
    ASSERT_TRUE(m_peer->emitEvent("/companies", "company:updated", tk::Json::array({noId})));
    // The good payload goes last on company:changed, so when it is published the bad one before it
    // has been dealt with.
    tk::Json good = noId;
    good["companyId"] = "c1";
    ASSERT_TRUE(m_peer->emitEvent("/companies", "company:changed", tk::Json::array({good})));
    ASSERT_TRUE(m_peer->emitEvent("/companies", "company:data", tk::Json::array({{{"company", test::kAcmeCompanyJson}}})));
    ASSERT_TRUE(changes.waitForCount(1));
    ASSERT_TRUE(lists.waitForCount(1));
    ASSERT_TRUE(m_peer->roundTrip("/companies"));
    EXPECT_EQ(changes.values().size(), 1u);
    EXPECT_EQ(changes.values()[0].companyId, "c1");
    EXPECT_EQ(lists.values()[0].size(), 1u);
    // The same payload without an id is treated differently by event name: as company:updated it
    // leaves an error line, as company:changed it is dropped without one.
    EXPECT_EQ(console.linesStartingWith("data passed: ").size(), 2);
    EXPECT_EQ(console.linesStartingWith("Error parsing company:updated event: ").size(), 1);
    EXPECT_TRUE(console.linesStartingWith("Error parsing company:changed").isEmpty());
}

TEST_F(DirectoryClientTest, MemberUnsubscribeOfUnknownIdIsSentAndUnknownTypeIsUpdated)
{
    MemberWebSocketClient client(baseUrl(), &test::sessionToken, test::quickReconnection());
    Published<MemberChangeEvent> changes(&client, &MemberWebSocketClient::memberChanges);
    Published<QString> errors(&client, &MemberWebSocketClient::errors);
    bringUp(client, "/members");
    test::ConsoleCapture console;
    // The client does not stop at an id it never subscribed to: the unsubscribe still goes out to
    // the server.
    client.unsubscribeFromMember("never");
    ASSERT_TRUE(oz::test::waitUntil([&] { return subscriptionEvents("member:").size() == 1; }, 5000));
    EXPECT_EQ(subscriptionEvents("member:")[0], (std::pair<std::string, tk::Json>{"member:unsubscribe", "never"}));

    const tk::Json promoted{{"type", "promoted"}, {"memberId", "m1"}, {"timestamp", "2024-01-02T03:04:05Z"}};
    const tk::Json noTimestamp{{"type", "created"}, {"memberId", "m1"}};
    ASSERT_TRUE(m_peer->emitEvent("/members", "member:changed", tk::Json::array({noTimestamp})));
    ASSERT_TRUE(m_peer->emitEvent("/members", "member:changed", tk::Json::array({promoted})));
    // A text where the list belongs is reported through the errors signal, while the change event
    // without a timestamp leaves its error line on the console.
    ASSERT_TRUE(m_peer->emitEvent("/members", "members:list", tk::Json::array({{{"members", "none"}}})));
    ASSERT_TRUE(changes.waitForCount(1));
    ASSERT_TRUE(errors.waitForCount(1));
    EXPECT_EQ(changes.values()[0].type, MemberChangeType::updated);
    EXPECT_EQ(console.linesStartingWith("Error parsing member:changed event: ").size(), 1);
    EXPECT_TRUE(errors.values()[0].startsWith("Failed to parse member list: "));
}

TEST_F(DirectoryClientTest, MessageChangesNeedIntegerIdAndTimestamp)
{
    MessageWebSocketClient client(baseUrl(), &test::sessionToken, test::quickReconnection());
    Published<MessageChangeEvent> changes(&client, &MessageWebSocketClient::messageChanges);
    bringUp(client, "/messages");
    test::ConsoleCapture console;
    const tk::Json textId{{"type", "created"}, {"messageId", "11"}, {"timestamp", "2024-01-02T03:04:05Z"}};
    const tk::Json noTimestamp{{"type", "created"}, {"messageId", 11}};
    const tk::Json good{{"type", "created"}, {"messageId", 12}, {"changedBy", "u2"}, {"timestamp", "2024-01-02T03:04:05Z"}};
    for (const tk::Json &payload : {textId, noTimestamp, good})
        ASSERT_TRUE(m_peer->emitEvent("/messages", "message:changed", tk::Json::array({payload})));
    ASSERT_TRUE(changes.waitForCount(1));
    ASSERT_TRUE(m_peer->roundTrip("/messages"));
    // waitForCount(1) also accepts more than one, so the exact size is checked after the round
    // trip. Only id 12 gets through: "11" is text, and the second payload lacks its timestamp.
    ASSERT_EQ(changes.values().size(), 1u);
    EXPECT_EQ(changes.values()[0].messageId, 12);
    EXPECT_EQ(changes.values()[0].changedBy, "u2");
    EXPECT_EQ(console.linesStartingWith("Error parsing message:changed event: ").size(), 2);
    // No subscriptions: the replay on "connected" sends nothing.
    EXPECT_TRUE(subscriptionEvents("message:").empty());
}

} // namespace
} // namespace oz
