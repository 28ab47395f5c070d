/*
 * Drives the live member and company providers with events sent by a socket.io peer, and reads the
 * results back through a provider container. Each test first reads the providers while they are
 * still loading, then waits for the namespace to connect before any event is sent. Events arrive
 * through the event loop, so most expectations follow a wait on the state they depend on.
 */
#include "providers/company_provider.h"
#include "providers/member_list_provider.h"

#include "tests/app/providers/session_clients.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The default role is plain member, so a later admin can come from nothing but the pushed change.
tk::Json memberJson(const char *id, const char *name, const char *role = "member")
{
    return {{"id", id}, {"name", name}, {"role", role}, {"createdAt", "2024-03-01T08:00:00.000Z"}};
}

// Keeps the list's order, so the comparisons below check order too.
std::vector<QString> namesOf(const std::vector<Member> &members)
{
    std::vector<QString> names;
    for (const Member &member : members)
        names.push_back(member.name);
    return names;
}

// The members directory over the session's own providers and the real server: the list is
// asked for and arrives, pushed changes reach the list, the selection and the change stream,
// and the connection status is a value of its own.
TEST_F(SessionClients, TheLiveMemberListFollowsTheServer)
{
    tk::ProviderContainer session;
    (void)session.read(memberListProvider);
    // Reads the provider again on every call, so the waits see the current state and not one taken
    // before an event.
    const auto state = [&session]() -> const MemberListState & { return session.read(memberListProvider); };
    EXPECT_TRUE(session.read(memberConnectionStatusProvider).isLoading());
    EXPECT_TRUE(session.read(memberChangesStreamProvider).isLoading());

    ASSERT_TRUE(serverSaysConnected("/members"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().connectionStatus == ConnectionStatus::connected; }, 5000));
    // The list state and the separate status provider are waited for one after the other, as
    // neither wait proves the other value has arrived.
    ASSERT_TRUE(oz::test::waitUntil(
        [&] {
            const auto &status = session.read(memberConnectionStatusProvider);
            return status.hasValue() && *status.value() == ConnectionStatus::connected;
        },
        5000));

    session.notifier(memberListProvider).loadMembers();
    // Loading has to show as soon as the request is made, before the server has replied.
    EXPECT_TRUE(state().isLoading);
    // The reply is held back until the peer has recorded the request, which proves that
    // loadMembers asked for the list.
    ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "members:list"}})));
    const tk::Json members = tk::Json::array({memberJson("m1", "Ada"), memberJson("m2", "Bo")});
    // The outer array holds the event's arguments; here that is one object with the list under
    // "members".
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("members:list"), tk::Json::array({{{"members", members}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !state().members.empty(); }, 5000));
    EXPECT_EQ(namesOf(state().members), (std::vector<QString>{"Ada", "Bo"}));
    EXPECT_FALSE(state().isLoading);

    session.notifier(memberListProvider).subscribeToMember(QStringLiteral("m1"));
    ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "member:subscribe"}})));
    // The selection is set by hand to Ada as a plain member, so that the next event has an old
    // role to replace.
    session.notifier(selectedMemberProvider).set(Member::fromJson(memberJson("m1", "Ada")));

    const tk::Json promoted{{"type", "role_changed"}, {"memberId", "m1"}, {"member", memberJson("m1", "Ada", "admin")},
                            {"timestamp", "2024-03-05T10:00:00Z"}};
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("member:changed"), tk::Json::array({promoted})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().members.front().role == "admin"; }, 5000));
    // Checked without a wait of its own: once the list shows the new role, the selection must show
    // it too.
    EXPECT_EQ(session.read(selectedMemberProvider)->role, "admin");
    ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(memberChangesStreamProvider).hasValue(); }, 5000));
    EXPECT_EQ(session.read(memberChangesStreamProvider).value()->type, MemberChangeType::roleChanged);

    // A removal carries no member object, so the row has to be found by memberId alone.
    const tk::Json removed{{"type", "removed"}, {"memberId", "m1"}, {"timestamp", "2024-03-05T10:01:00Z"}};
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("member:changed"), tk::Json::array({removed})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return state().members.size() == 1; }, 5000));
    EXPECT_EQ(namesOf(state().members), std::vector<QString>{QStringLiteral("Bo")});
    // Removing the selected member must also clear the selection, or it would keep showing someone
    // who is gone.
    EXPECT_EQ(session.read(selectedMemberProvider), std::nullopt);
}

TEST_F(SessionClients, TheCompanyClientsChangesAndStatusesAreValues)
{
    tk::ProviderContainer session;
    EXPECT_TRUE(session.read(companyConnectionStatusProvider).isLoading());
    EXPECT_TRUE(session.read(companyChangesStreamProvider).isLoading());
    ASSERT_TRUE(serverSaysConnected("/companies"));
    // Connecting first, then connected.
    ASSERT_TRUE(oz::test::waitUntil(
        [&] {
            const auto &status = session.read(companyConnectionStatusProvider);
            return status.hasValue() && *status.value() == ConnectionStatus::connected;
        },
        5000));

    const tk::Json company{{"id", "c1"}, {"name", "Acme"}, {"description", ""}, {"createdAt", "2024-03-01T08:00:00.000Z"}};
    // The event holds the whole company beside its id, and its type text has to become the
    // matching enum value.
    const tk::Json change{{"type", "deactivated"}, {"companyId", "c1"}, {"company", company}, {"timestamp", "2024-03-05T10:00:00Z"}};
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("company:changed"), tk::Json::array({change})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(companyChangesStreamProvider).hasValue(); }, 5000));
    const CompanyChangeEvent &event = *session.read(companyChangesStreamProvider).value();
    EXPECT_EQ(event.type, CompanyChangeType::deactivated);
    EXPECT_EQ(event.companyId, "c1");
}

} // namespace
} // namespace oz::test
