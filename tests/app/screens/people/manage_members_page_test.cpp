// The team view over the session's live member list and the real socket.io server: the
// window's width picks the layout, an error replaces the list, selection follows the member's
// room, and each pushed change raises its toast unless team updates are off.
#include "components/form_kit/error_view.h"
#include "components/toast/app_toast.h"
#include "components/toast/toast_manager.h"
#include "core/app_routes/root_key_providers.h"
#include "core/models/current_user.h"
#include "core/services/notification_prefs.h"
#include "providers/member_list_provider.h"
#include "providers/settings_device_provider.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/directory_header.h"
#include "screens/people/directory_toolbar.h"
#include "screens/people/loading_table.h"
#include "screens/people/manage_members_page.h"
#include "screens/people/member_detail_page.h"
#include "screens/people/member_detail_panel.h"
#include "screens/people/member_grid.h"
#include "screens/people/member_table.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/directory_page_session.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace oz::test {
namespace {

using namespace people;

// Tests lean on this order and on the three different roles: Ada is row 0, Bo row 1 and Cy row 2,
// and each role counts one member. Changing the list changes the chip counts, the tapped rows and
// the expected sizes below.
const tk::Json kTeam = tk::Json::array({memberRecord("m1", "Ada Admin", "ada@print.example", "admin"),
                                        memberRecord("m2", "Bo Brand", "bo@print.example", "design"),
                                        memberRecord("m3", "Cy Viewer", "cy@print.example", "viewer")});

// The base class supplies the session, the navigator, the socket peer and the notification
// preferences. Tests either call open() for a loaded page or build the page themselves when the
// steps before loading matter.
class ManageMembersPageTest : public DirectoryPageSession
{
protected:
    // The page on the navigator, its first load answered with `members`.
    ManageMembersPage *open(const tk::Json &members = kTeam)
    {
        // The channel is up before the page asks for the list.
        (void)session->read(memberListProvider);
        EXPECT_TRUE(serverSaysConnected("/members"));
        // The server's side being connected is not enough; the client must have noticed it too
        // before the page is built.
        EXPECT_TRUE(oz::test::waitUntil([&] { return session->read(memberListProvider).connectionStatus == ConnectionStatus::connected; }, 5000));
        page = new ManageMembersPage(session->ref());
        (void)navigator->push(page, QStringLiteral("team"));
        // The page asks for the list by itself. Waiting for that request makes the next event an
        // answer to it and not a push that arrives early.
        EXPECT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "members:list"}})));
        // The outer array is the event's argument list, holding a single object with the members
        // inside.
        EXPECT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("members:list"), tk::Json::array({{{"members", members}}})));
        EXPECT_TRUE(oz::test::waitUntil([&] { return !session->read(memberListProvider).isLoading; }, 5000));
        // The provider has stopped loading at this point; running the pending events lets the page
        // build its body from the new state.
        QCoreApplication::processEvents();
        return page;
    }

    // Fills in the namespace, the event and the key names for this list. The member stays null
    // where a change needs only the id, as with a deletion.
    void pushChange(const char *type, const char *memberId, tk::Json member = nullptr)
    {
        DirectoryPageSession::pushChange("/members", "member:changed", "memberId", type, memberId, "member", std::move(member));
    }

    static QStringList chips(const ManageMembersPage &shown) { return chipsOf(*shown.toolbar()); }

    ManageMembersPage *page = nullptr;
};

TEST_F(ManageMembersPageTest, OnTheFirstVisitTheListIsAskedOnceTheChannelConnectsAndItsRowsShow)
{
    // Builds the page before the channel is up, the reverse of open(), so the loading table can be
    // seen while there is no connection to ask over.
    page = new ManageMembersPage(session->ref());
    (void)navigator->push(page, QStringLiteral("team"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<LoadingTable *>(page->frame()->body()) != nullptr; }, 5000));
    ASSERT_TRUE(serverSaysConnected("/members"));
    ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/members"}, {"event", "members:list"}})));
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("members:list"), tk::Json::array({{{"members", kTeam}}})));
    // The body is looked up afresh on each poll because the frame swaps the loading table for the
    // member table; a pointer kept from before would not follow the swap.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        auto *table = qobject_cast<MemberTable *>(page->frame()->body());
        return table && table->memberModel()->rowCount({}) == 3;
    }, 5000));
    // Waiting for the connection and then connecting must add up to one request, not one for each.
    EXPECT_EQ(eventsSent("members:list", ""), 1);
    EXPECT_EQ(session->read(memberListProvider).error, std::nullopt);
}

TEST_F(ManageMembersPageTest, ComingBackFromAPageOpenedOverItAsksForNothingAgain)
{
    open();
    auto *over = new QWidget;
    (void)navigator->push(over, QStringLiteral("over"));
    QCoreApplication::processEvents();
    // Succeeds only if the covering page is still on top, so the team page is what comes back.
    ASSERT_TRUE(navigator->popIfTop(over));
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->isVisible(); }, 5000));
    QCoreApplication::processEvents();
    // The single request is the one open() answered; a reload on return would make it two.
    EXPECT_EQ(eventsSent("members:list", ""), 1);
    EXPECT_NE(qobject_cast<MemberTable *>(page->frame()->body()), nullptr);
}

TEST_F(ManageMembersPageTest, TheWindowWidthPicksTheLayoutAndTheGridComesBackPast700)
{
    open();
    // Only roles that occur get a chip: Admin, Design and Viewer have one member each and add up
    // to the 3 under All, while a role such as production, which nobody here holds, is left out.
    EXPECT_EQ(chips(*page), (QStringList{"All 3*", "Admin 1", "Design 1", "Viewer 1"}));
    auto *header = page->frame()->findChild<DirectoryHeader *>();
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->params().narrow);
    for (QAbstractButton *toggle : header->findChildren<QAbstractButton *>(QStringLiteral("toggleTab")))
        if (toggle->text() == "Grid")
            toggle->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(qobject_cast<MemberGrid *>(page->frame()->body()));
    snapshot(page, QStringLiteral("people/members_grid"));

    // 700 is still narrow and 701 is wide, so these two widths pin both sides of the limit.
    widen(700);
    EXPECT_TRUE(qobject_cast<MemberTable *>(page->frame()->body())) << "the table only at 700";
    // Looked up again, not reused, since the header for the new width may be a different widget.
    header = page->frame()->findChild<DirectoryHeader *>();
    EXPECT_TRUE(header->params().narrow);
    EXPECT_TRUE(header->findChildren<QAbstractButton *>(QStringLiteral("toggleTab")).isEmpty());
    EXPECT_EQ(header->findChild<QLabel *>(QStringLiteral("directoryCount"))->text(), "3 members");
    // Only a count of one takes the singular; zero is plural like the rest.
    EXPECT_EQ(DirectoryHeader::countInWords(1, "member"), "1 member");
    EXPECT_EQ(DirectoryHeader::countInWords(0, "member"), "0 members");
    widen(701);
    EXPECT_TRUE(qobject_cast<MemberGrid *>(page->frame()->body()));
    // The narrow layout overrides what is shown but not what was chosen: the mode stays grid
    // throughout, so the grid returns at 701 without another click.
    EXPECT_EQ(page->viewMode(), TableViewMode::grid);
}

TEST_F(ManageMembersPageTest, AnErrorReplacesTheListAndRetryLoadsAgain)
{
    open();
    ASSERT_TRUE(qobject_cast<MemberTable *>(page->frame()->body()));
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/members"), QStringLiteral("error"), tk::Json::array({{{"message", "boom"}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<ErrorView *>(page->frame()->body()) != nullptr; }, 5000))
        << "an error hides even a loaded list";
    snapshot(page, QStringLiteral("people/members_error"));
    // Taken before the click, so the retry is measured as an increase however many requests went
    // before it.
    const int asked = eventsSent("members:list", "");
    page->frame()->body()->findChild<QAbstractButton *>()->click();
    EXPECT_TRUE(oz::test::waitUntil([&] { return eventsSent("members:list", "") > asked; }, 5000));
    // The second request is never answered in this test, so the error is cleared by asking again
    // and not by a successful reply.
    EXPECT_FALSE(session->read(memberListProvider).error);
}

TEST_F(ManageMembersPageTest, SelectionFollowsTheMembersRoomAndADeletionClosesThePanel)
{
    open();
    auto *table = qobject_cast<MemberTable *>(page->frame()->body());
    ASSERT_TRUE(table);
    // An item view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates, so the click lands in the middle of the row's first cell.
    const auto tapRow = [&](int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    };
    tapRow(1); // Bo
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("member:subscribe", "m2") == 1; }, 5000));
    // The panel slides open, so its width and the snapshot mean something only after the movement
    // ends.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !page->frame()->sliding(); }, 5000));
    EXPECT_EQ(page->frame()->detailWidth(), DirectoryFrame::kDetailWidth);
    snapshot(page, QStringLiteral("people/members_panel"));
    // A second tap on the selected row clears the selection and leaves the member's room.
    tapRow(1);
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("member:unsubscribe", "m2") == 1; }, 5000));
    EXPECT_FALSE(session->read(selectedMemberProvider));

    tapRow(0); // Ada
    tapRow(2); // Cy, Ada stays subscribed
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("member:subscribe", "m3") == 1; }, 5000));
    // Checked once m3's subscription has arrived. Messages on one connection keep their order, so
    // an unsubscribe for m1 sent before it would already be counted.
    EXPECT_EQ(eventsSent("member:unsubscribe", "m1"), 0);
    EXPECT_EQ(session->read(selectedMemberProvider)->id, "m3");

    // Deleting the selected member clears the selection first; the frame then slides shut, which
    // is why the width is waited for separately.
    pushChange("deleted", "m3");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(selectedMemberProvider); }, 5000));
    EXPECT_TRUE(oz::test::waitUntil([&] { return page->frame()->detailWidth() == 0; }, 5000));
}

TEST_F(ManageMembersPageTest, ANarrowTapPushesTheMemberAndClosingItUnsubscribes)
{
    // Set before open(), so the page is built in the narrow layout from the start.
    widen(390);
    open();
    auto *table = qobject_cast<MemberTable *>(page->frame()->body());
    ASSERT_TRUE(table);
    snapshot(page, QStringLiteral("people/members_390"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    // Below the width limit a tap pushes a "Member" route where the wide layout would open the
    // side panel.
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator->routeNames().contains("Member"); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("member:subscribe", "m1") == 1; }, 5000));
    // Leaving the pushed page does what a second tap does in the wide layout: it unsubscribes and
    // clears the selection.
    navigator->pop();
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("member:unsubscribe", "m1") == 1; }, 5000));
    EXPECT_FALSE(session->read(selectedMemberProvider));
}

TEST_F(ManageMembersPageTest, EachChangeRaisesItsToastUnlessTeamUpdatesAreOff)
{
    open();
    struct Case {
        const char *type;
        const char *text;
        ToastIcon icon;
    };
    // An added member may arrive as "created" or "invited", and both give the same text and icon.
    // All four changes use m9, so the last one takes away what the first added.
    for (const Case &c : {Case{"created", "New member invited", ToastIcon::personAdd}, Case{"invited", "New member invited", ToastIcon::personAdd},
                          Case{"role_changed", "Member role changed", ToastIcon::shield},
                          Case{"deleted", "Member removed", ToastIcon::personRemove}}) {
        // Empties the current toast, so the one waited for below can only come from this push.
        ToastManager::instance().dismiss();
        pushChange(c.type, "m9", memberRecord("m9", "New One", "new@print.example", "viewer"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return ToastManager::instance().current().has_value(); }, 5000)) << c.type;
        EXPECT_EQ(ToastManager::instance().current()->message, c.text);
        EXPECT_EQ(ToastManager::instance().current()->icon, c.icon);
    }
    // Reads the toast left by the last case, the deletion.
    EXPECT_EQ(ToastManager::instance().current()->duration, std::chrono::seconds(6));

    ToastManager::instance().dismiss();
    (void)prefs.setEnabled(NotificationTopic::teamUpdates, false);
    pushChange("created", "m8", memberRecord("m8", "Quiet One", "quiet@print.example", "viewer"));
    // The three of kTeam remain after m9 was added and deleted, and m8 makes four. The wait is on
    // the list because no toast is expected that could mark the push as handled.
    ASSERT_TRUE(oz::test::waitUntil([&] { return session->read(memberListProvider).members.size() == 4; }, 5000));
    // Gives a toast still queued behind the list change its chance to appear before its absence is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToastManager::instance().current().has_value());
}

TEST_F(ManageMembersPageTest, TheEchoOfTheUsersOwnRoleChangeFollowsTheirConfirmation)
{
    open();
    ToastManager::instance().dismiss();
    AppToast::success(QStringLiteral("Role updated to Production.")); // as the role sheet confirms it
    pushChange("role_changed", "m2", memberRecord("m2", "Bo Brand", "bo@print.example", "production"));
    // Waits on the list and not on the toast, since the confirmation stays current when the echo
    // arrives.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        const std::vector<Member> &members = session->read(memberListProvider).members;
        return std::ranges::any_of(members, [](const Member &member) { return member.id == "m2" && member.role == "production"; });
    }, 5000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(ToastManager::instance().current());
    EXPECT_EQ(ToastManager::instance().current()->message, "Role updated to Production.");
    // The echo's toast was queued behind the confirmation, so dismissing the first brings up the
    // second.
    ToastManager::instance().dismiss();
    ASSERT_TRUE(ToastManager::instance().current());
    EXPECT_EQ(ToastManager::instance().current()->message, "Member role changed");
    EXPECT_EQ(ToastManager::instance().current()->icon, ToastIcon::shield);
}

TEST_F(ManageMembersPageTest, TheEmptyStatesInBothLooks)
{
    // A loaded but empty list differs from a search without hits; filtered() tells the two apart.
    open(tk::Json::array());
    auto *empty = qobject_cast<DirectoryEmptyState *>(page->frame()->body());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->filtered());
    snapshot(page, QStringLiteral("people/members_empty"));
    // The first member to arrive replaces the empty state with the table, with no reload.
    pushChange("created", "m1", memberRecord("m1", "Ada Admin", "ada@print.example", "admin"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<MemberTable *>(page->frame()->body()) != nullptr; }, 5000));
    page->toolbar()->searchField()->setText("nobody");
    // The body is read directly after setText without running events, so filtering has to happen
    // within that call.
    empty = qobject_cast<DirectoryEmptyState *>(page->frame()->body());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->filtered());
    // Clearing the filters also empties the search field, and the one member shows again.
    empty->findChild<QAbstractButton *>(QStringLiteral("clearFilters"))->click();
    EXPECT_EQ(page->toolbar()->searchField()->text(), "");
    EXPECT_TRUE(qobject_cast<MemberTable *>(page->frame()->body()));

    // In force before the second page is built. That page shares the session and so its member
    // list, but has a search field of its own that must be filled again.
    const PlatformLookScope dark(true);
    auto *darkPage = new ManageMembersPage(session->ref());
    (void)navigator->push(darkPage, QStringLiteral("team dark"));
    QCoreApplication::processEvents();
    darkPage->toolbar()->searchField()->setText("nobody");
    snapshot(darkPage, QStringLiteral("people/members_filtered_empty_dark"));
}

} // namespace
} // namespace oz::test
