/*
 * Checks how member changes, socket events and errors end up in a list holder's state, and how the
 * selection follows along. One set-up feeds the holder by hand over a client that stays
 * unconnected; the other lets a real client talk to a scripted socket peer. In both, the list is
 * given the client and a pointer to the selection, and the tests read the state that results. What
 * arrives through the event loop is waited for before it is compared.
 */
#include "notifiers/member_list_notifier.h"

#include "tests/app/core/api/websocket_clients/realtime_fixture.h"
#include "tests/support/wait_for.h"


#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Builds the member from JSON, with one fixed role and creation date, so members made here differ
// by id and name alone.
Member memberNamed(const char *id, const char *name)
{
    return Member::fromJson(tk::Json::parse(QStringLiteral(R"({"id":"%1","name":"%2","role":"member","createdAt":"2024-03-01T08:00:00.000Z"})")
                                                .arg(QLatin1String(id), QLatin1String(name))
                                                .toStdString()));
}

// A list holder over a client that never connects (no request leaves it).
struct HeldMembers {
    HeldMembers()
    {
        // Starts with Ada (m1) and Bo (m2), Ada selected, and a shown error.
        notifier.applyChange({.type = MemberChangeType::created, .memberId = "m2", .member = memberNamed("m2", "Bo")});
        // A created member goes to the front, so adding m2 and then m1 gives the order Ada, Bo.
        notifier.applyChange({.type = MemberChangeType::created, .memberId = "m1", .member = memberNamed("m1", "Ada")});
        selected.set(memberNamed("m1", "Ada"));
        emit client->errors(QStringLiteral("boom"));
        // The error must be in the state before a test begins, or its late arrival could pass for
        // an effect of the change under test.
        EXPECT_TRUE(oz::test::waitUntil([&] { return notifier.state().error.has_value(); }, 5000));
    }

    [[nodiscard]] std::vector<QString> names() const
    {
        std::vector<QString> names;
        for (const Member &member : notifier.state().members)
            names.push_back(member.name);
        return names;
    }

    std::shared_ptr<MemberWebSocketClient> client =
        std::make_shared<MemberWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noToken);
    SelectedMemberNotifier selected;
    // Declared last because it is built from the client and the selection above; it is also
    // destroyed first, while its pointer is still valid.
    MemberListNotifier notifier{client, &selected};
};

TEST(MemberListNotifierTest, LoadingBeforeTheChannelConnectsWaitsForIt)
{
    HeldMembers held;
    auto &notifier = held.notifier;
    // The set-up leaves an error shown, which would hide whether loadMembers() sets one.
    notifier.clearError();
    notifier.loadMembers();
    EXPECT_EQ(notifier.state().error, std::nullopt) << "a channel that is still to connect is no failure";
    EXPECT_TRUE(notifier.state().isLoading);
    // Subscribing does not wait as loading does: without a connection it throws.
    EXPECT_ANY_THROW(notifier.subscribeToMember(QStringLiteral("m1")));
}

class MemberListOverPeer : public RealtimeClientTest
{
};

TEST_F(MemberListOverPeer, AListAskedBeforeTheChannelConnectsIsAskedOnceWhenItDoes)
{
    auto client = std::make_shared<MemberWebSocketClient>(baseUrl(), &sessionToken, quickReconnection());
    SelectedMemberNotifier selected;
    MemberListNotifier notifier{client, &selected};
    // Called before connect(), so the request has to be held until the channel is up.
    notifier.loadMembers();
    oz::test::waitForTask(client->connect());
    serverSaysConnected(QStringLiteral("/members"));
    const auto listAsked = SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "members:list"}});
    ASSERT_TRUE(m_peer->waitFor(listAsked));
    ASSERT_TRUE(m_peer->emitEvent(QStringLiteral("/members"), QStringLiteral("members:list"),
                                  tk::Json::array({{{"members", tk::Json::parse(R"([{"id":"m1","name":"Ada","role":"member","createdAt":"2024-03-01T08:00:00.000Z"}])")}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !notifier.state().isLoading; }, 5000));
    ASSERT_EQ(notifier.state().members.size(), 1u);
    EXPECT_EQ(notifier.state().members.front().name, "Ada");
    EXPECT_EQ(notifier.state().error, std::nullopt);
    int asked = 0;
    // Each record adds 0 or 1, and one that lacks a key reads as an empty string and adds 0. A
    // repeated request would make the total 2.
    for (const tk::Json &record : m_peer->records())
        asked += record.value("type", std::string()) == "event" && record.value("event", std::string()) == "members:list";
    EXPECT_EQ(asked, 1);
}

TEST(MemberListNotifierTest, ChangeEventsMeetTheListAndTheSelection)
{
    struct Row {
        const char *what;
        MemberChangeEvent event;
        std::vector<QString> names;
        std::optional<QString> selectedName;
    };
    const std::vector<Row> rows{
        {"duplicate created is ignored", {.type = MemberChangeType::created, .memberId = "m1", .member = memberNamed("m1", "Ada 2")},
         {"Ada", "Bo"}, "Ada"},
        {"invited puts a new member first", {.type = MemberChangeType::invited, .memberId = "m3", .member = memberNamed("m3", "Cy")},
         {"Cy", "Ada", "Bo"}, "Ada"},
        {"updated without a member is ignored", {.type = MemberChangeType::updated, .memberId = "m1"}, {"Ada", "Bo"}, "Ada"},
        {"role changed replaces in place and the selection",
         {.type = MemberChangeType::roleChanged, .memberId = "m1", .member = memberNamed("m1", "Ada Admin")},
         {"Ada Admin", "Bo"}, "Ada Admin"},
        {"removed of an unknown id changes nothing", {.type = MemberChangeType::removed, .memberId = "m9"}, {"Ada", "Bo"}, "Ada"},
        {"deleted of the selected member clears it", {.type = MemberChangeType::deleted, .memberId = "m1"}, {"Bo"}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets its own Ada and Bo, so no expectation depends on the rows before it.
        HeldMembers fresh;
        fresh.notifier.applyChange(row.event);
        EXPECT_EQ(fresh.names(), row.names);
        const std::optional<Member> &now = fresh.selected.state();
        EXPECT_EQ(now ? std::optional<QString>(now->name) : std::nullopt, row.selectedName);
        EXPECT_EQ(fresh.notifier.state().error, "boom") << "a change keeps the error";
    }
}

} // namespace
} // namespace oz::test
