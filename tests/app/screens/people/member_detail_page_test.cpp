// The phone page of one member over the session's live member list and the real socket.io
// server: it follows a pushed role change and the signed-in user, and keeps the record it last
// had once the member is removed.
#include "components/phone_kit/mobile_info_row_view.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "core/models/current_user.h"
#include "providers/member_list_provider.h"
#include "screens/people/member_detail_page.h"
#include "screens/people/role_badge.h"
#include "screens/people/you_tag.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/providers/session_clients.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace oz::test {
namespace {

using namespace people;

// These tests put the page straight into a plain window without a navigator. The fixture signs in
// an admin, feeds the member list through the socket peer and reads the page back as plain
// strings.
class MemberDetailPageTest : public SessionClients
{
protected:
    void SetUp() override
    {
        SessionClients::SetUp();
        CurrentUser::set(signedInAs("admin"));
    }
    // The signed-in user is shared by the whole process, so it is cleared to keep it from reaching
    // the next test.
    void TearDown() override { CurrentUser::clear(); }

    // The live list holding `members`, as the server sent it.
    void serveMembers(const tk::Json &members)
    {
        (void)session.read(memberListProvider);
        ASSERT_TRUE(serverSaysConnected("/members"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(memberListProvider).connectionStatus == ConnectionStatus::connected; }, 5000));
        // No page in these tests asks for the list, so the helper does, and only after the client
        // knows it is connected.
        session.notifier(memberListProvider).loadMembers();
        ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "members:list"}})));
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("members:list"), tk::Json::array({{{"members", members}}})));
        // Waits for a non-empty list, so `members` needs at least one entry; an empty array would
        // run into the timeout and fail.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !session.read(memberListProvider).members.empty(); }, 5000));
    }

    // Only sends the change. The caller has to wait for its effect on the list or on the page.
    void pushChange(const tk::Json &change)
    {
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("member:changed"), tk::Json::array({change})));
    }

    // Gives each row as "label: value" in the order findChildren returns them. The tests index
    // into the result: 0 is the email and 1 the access line.
    static QStringList accessValues(const MemberDetailPage &page)
    {
        QStringList values;
        for (const MobileInfoRowView *row : page.findChildren<MobileInfoRowView *>())
            values << row->row().label + ": " + row->shownValue();
        return values;
    }

    static QStringList barActions(const MemberDetailPage &page)
    {
        QStringList labels;
        for (const QAbstractButton *button : page.pushedPage()->bar()->findChildren<QAbstractButton *>(QStringLiteral("mobileBarAction")))
            labels << button->accessibleName();
        return labels;
    }

    // Tests read the provider through this container and hand its ref() to the page, so both see
    // the same live list.
    tk::ProviderContainer session;
};

TEST_F(MemberDetailPageTest, ItFollowsARealtimeRoleChangeAndKeepsTheLastRecordOnceRemoved)
{
    serveMembers(tk::Json::array({memberRecord("m2", "bo Brand", "bo@print.example", "design", "2024-12-25T10:00:00Z"),
                                  memberRecord("m3", "Cy", "cy@print.example", "viewer")}));
    // Declared before the window, so it outlives the page whose callback captures it by reference.
    QStringList edited;
    QWidget window;
    window.resize(390, 844);
    // front() is m2. The other entry, m3, is there so that the list still holds one member after
    // m2 is removed.
    auto *page = new MemberDetailPage(session.ref(), session.read(memberListProvider).members.front(),
                                      [&edited](QWidget *context, const Member &member) {
                                          // A null context would add a suffix to the id, so the
                                          // later comparison with "m2" checks both the member and
                                          // that a widget was passed.
                                          edited << member.id + (context ? "" : " without a context");
                                      },
                                      ScreenTheme::current(), &window);
    // The window has no layout to size its child, so the page is given the window's size by hand.
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(page->pushedPage()->bar()->title(), "Member");
    EXPECT_EQ(page->findChild<RoleBadge *>()->role(), "design");
    // The role decides the label of the second row as well as its value: "Design department:
    // Design" here becomes "Full access: Admin" after the pushed change.
    EXPECT_EQ(accessValues(*page), (QStringList{"Email: bo@print.example", "Design department: Design",
                                                "Joined: December 25, 2024", "Assigned tasks: None"}));
    ASSERT_EQ(barActions(*page), QStringList{"Edit role"});
    page->pushedPage()->bar()->findChild<QAbstractButton *>(QStringLiteral("mobileBarAction"))->click();
    EXPECT_EQ(edited, QStringList{"m2"});
    snapshot(page, QStringLiteral("people/member_page_390"));

    pushChange({{"type", "role_changed"}, {"memberId", "m2"},
                {"member", memberRecord("m2", "bo Brand", "bo@print.example", "admin", "2024-12-25T10:00:00Z")},
                {"timestamp", "2026-01-05T10:00:00Z"}});
    // The page was handed a copy of nothing newer than "design", so the badge can turn to admin
    // only by following the live list.
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->findChild<RoleBadge *>()->role() == "admin"; }, 5000));
    EXPECT_EQ(accessValues(*page)[1], "Full access: Admin");
    EXPECT_EQ(page->shown().role, "admin");

    // The signed-in user turns into a designer, who may change no role: the bar empties.
    CurrentUser::set(signedInAs("design"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return barActions(*page).isEmpty(); }, 5000));

    // A removal carries no member record, so there is nothing new for the page to show.
    pushChange({{"type", "removed"}, {"memberId", "m2"}, {"timestamp", "2026-01-05T10:01:00Z"}});
    // The page is expected not to change, so the wait is on the list going from two members to
    // one. The events run next give the page time to react before it is checked.
    ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(memberListProvider).members.size() == 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->shown().id, "m2");
    EXPECT_EQ(page->findChild<RoleBadge *>()->role(), "admin") << "the record it last had";
    EXPECT_EQ(accessValues(*page)[0], "Email: bo@print.example");
}

TEST_F(MemberDetailPageTest, TheUsersOwnEntryShowsYouAndNoBarAction)
{
    serveMembers(tk::Json::array({memberRecord("m4", "Lee Lead", "LEAD@print.example", "admin")}));
    QWidget window;
    window.resize(390, 844);
    // The edit callback is left empty, which suits a page whose bar offers no action to call it.
    auto *page = new MemberDetailPage(session.ref(), session.read(memberListProvider).members.front(), {}, ScreenTheme::current(), &window);
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->findChild<YouTag *>());
    // The user is an admin, who gets "Edit role" on another member's page; the own entry is the
    // exception, and the footer says why.
    EXPECT_EQ(barActions(*page), QStringList{});
    const auto *footer = page->findChild<QLabel *>(QStringLiteral("mobileSectionFooter"));
    ASSERT_TRUE(footer) << "the access section's footer";
    EXPECT_EQ(footer->text(), "You can\u2019t change your own role.");
    const PlatformLookScope dark(true);
    snapshot(page, QStringLiteral("people/member_page_390_own_dark"));
}

} // namespace
} // namespace oz::test
