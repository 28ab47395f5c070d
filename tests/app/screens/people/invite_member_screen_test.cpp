// The invitations page over a loopback server, opened through the route table: the list's one
// load per sign-in, sending by the invitation rules, cancelling, the rows' statuses and looks,
// and the address initials.
#include "components/haptics.h"
#include "core/models/current_user.h"
#include "notifiers/invitation_notifier.h"
#include "providers/invitation_provider.h"
#include "screens/people/compose_card.h"
#include "screens/people/invite_list_parts.h"
#include "screens/people/invite_member_screen.h"
#include "screens/people/invite_row.h"
#include "screens/people/people_format.h"
#include "screens/people/role_chip_strip.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/invitation_refusals.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Tests of the page that sends and lists invitations, from its first load to its look on a narrow
// window. The fixture scripts an organization and five invitations, and open() reaches the page by
// its route name. The tests then type, pick a role chip and press the buttons, and judge the
// result by toast, rows, recorded requests and recorded haptics. The held list outlives a page, so
// closing and reopening within one test shows the same invitations, while server answers have to
// be scripted before the step that requests them.
QByteArray inviteJson(const char *id, const char *email, const char *status, const char *role)
{
    // All four values go in with a single arg() call, so a percent sign inside one of them isn't
    // taken for a placeholder. The id is used twice: "i1" also gives the token "ti1".
    return QStringLiteral(R"({"id":"%1","email":"%2","status":"%3","role":"%4","organization":{"id":"org1","name":"Print Co"},"token":"t%1"})")
        .arg(QLatin1String(id), QLatin1String(email), QLatin1String(status), QLatin1String(role))
        .toUtf8();
}

// Joins the entries with commas inside {"data":[...]}. No entries give an empty array, which the
// empty-state test uses.
QByteArray inviteListOf(std::initializer_list<QByteArray> entries)
{
    QByteArrayList all(entries);
    return R"({"data":[)" + all.join(',') + "]}";
}

// Sets up the signed-in admin, the scripted answers and a wide window for each test. Rows are
// looked up by id when needed instead of being kept, since a change to the list may replace them.
class InviteMemberScreenTest : public testing::Test
{
protected:
    InviteMemberScreenTest()
    {
        // The address is what lets the self-invitation rule apply: it is the first one in
        // invitationRefusals(), written there in capitals.
        CurrentUser::set(signedInAs("admin", QStringLiteral("lead@print.example")));
        QByteArray organization = organizationJson(QStringLiteral("org1"), QStringLiteral("Print Co"));
        // Removes the closing brace of the organization's JSON, so that the private domain can be
        // appended as one more field before the object is closed again.
        organization.chop(1);
        server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(200, organization + R"(,"privateDomain":"Print.example"})"));
        // Covers the four statuses. Two of the five are pending, i1 and i5, which is the number
        // the section header must show, and i5 has a role the page offers no pill for.
        server().route("GET", QStringLiteral("/invitations/organization"),
                       ScriptedReply::json(200, inviteListOf({inviteJson("i1", "john.doe@print.example", "pending", "design"),
                                                        inviteJson("i2", "ann_lee@print.example", "accepted", "production"),
                                                        inviteJson("i3", "x+y@print.example", "expired", "viewer"),
                                                        inviteJson("i4", "old@print.example", "cancelled", "admin"),
                                                        inviteJson("i5", "books@print.example", "pending", "accounts")})));
        fixture.window.resize(1280, 720);
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        // The haptics record is shared by the whole process. Clearing it here lets a test compare
        // the complete record with what it caused itself.
        Haptics::clearRecord();
    }

    FakeServer &server() { return fixture.transport.server; }

    // Opens "/invite-member" and answers its page once it shows the list.
    // Whether the page shows only its spinner, as while its first list loads, and whether the
    // list says there is nothing to show.
    static bool showsSpinner(const InviteMemberScreen *screen)
    {
        // isVisibleTo() asks whether the spinner would show if the screen did, so the answer
        // doesn't depend on the window being on display.
        const auto *spinner = screen->findChild<QWidget *>(QStringLiteral("inviteSpinner"));
        return spinner && spinner->isVisibleTo(screen);
    }
    static bool showsEmptyState(const InviteMemberScreen *screen)
    {
        const auto *empty = screen->findChild<EmptyInvites *>();
        return empty && empty->isVisibleTo(screen);
    }

    // Returns null when the route leads to some other page, so callers assert on the result. Pass
    // false to look at the page before its list has arrived; otherwise it waits for the spinner to
    // go.
    InviteMemberScreen *open(bool waitForList = true)
    {
        (void)fixture.navigator->pushNamed(QStringLiteral("/invite-member"));
        QCoreApplication::processEvents();
        // The route may wrap the screen in another widget or push it directly. findChild() doesn't
        // consider the object it is called on, hence the cast for the second case.
        auto *screen = fixture.navigator->currentPage()->findChild<InviteMemberScreen *>();
        if (!screen)
            screen = qobject_cast<InviteMemberScreen *>(fixture.navigator->currentPage());
        if (screen && waitForList) {
            EXPECT_TRUE(oz::test::waitUntil([screen] { return !showsSpinner(screen); }, 5000));
        }
        return screen;
    }

    void close()
    {
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        return int(std::ranges::count_if(fixture.transport.server.requests(),
                                         [&](const RecordedRequest &request) { return request.method == method && request.path == path; }));
    }

    // Null when no row has the id, which the tests use to wait for a row to appear.
    static InviteRow *rowOf(InviteMemberScreen *screen, const QString &id)
    {
        for (InviteRow *row : screen->findChildren<InviteRow *>())
            if (row->invitation().id == id)
                return row;
        return nullptr;
    }

    // The ids in the order the rows are found, used to check where an invitation ends up in the
    // list.
    static QStringList shownIds(InviteMemberScreen *screen)
    {
        QStringList ids;
        for (InviteRow *row : screen->findChildren<InviteRow *>())
            ids << row->invitation().id;
        return ids;
    }

    // Clicks the chip, which toggles it: picking the role that is already selected clears the
    // selection.
    static void pick(InviteMemberScreen *screen, const QString &role)
    {
        for (RoleChip *chip : screen->composeCard()->rolePicker()->chips())
            if (chip->role().value == role)
                chip->click();
    }

    // Waits for the chips' animation to end, so a picture doesn't catch them halfway.
    static void settle(InviteMemberScreen *screen)
    {
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*screen->composeCard()->rolePicker()));
    }

    // Waits for exactly this text. An equal toast left by an earlier step satisfies it at once,
    // and a failed assertion leaves this helper but not the test that called it.
    void waitForToast(const QString &text)
    {
        ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == text; }, 5000)) << text.toStdString();
    }

    ScreenFlowFixture fixture;
};

TEST_F(InviteMemberScreenTest, TheFirstVisitShowsOnlyASpinnerWhileTheListLoads)
{
    // The server gives no answer, which holds the page in its loading state for as long as the
    // test needs.
    server().route("GET", QStringLiteral("/invitations/organization"), ScriptedReply::silent());
    InviteMemberScreen *screen = open(false);
    ASSERT_TRUE(screen);
    // Makes sure the list request is really out before the spinner is judged.
    ASSERT_TRUE(oz::test::waitUntil([&] { return server().requestCount() == 1; }, 5000));
    EXPECT_TRUE(showsSpinner(screen));
    snapshot(fixture.navigator->currentPage(), QStringLiteral("people/invite_screen_spinner"));
}

TEST_F(InviteMemberScreenTest, ALaterVisitShowsTheHeldListAtOnceAndAsksNothing)
{
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->findChildren<InviteRow *>().size(), 5u);
    close();

    // Opened without waiting, so a spinner or a missing row on the second visit would be noticed.
    screen = open(false);
    EXPECT_FALSE(showsSpinner(screen));
    EXPECT_EQ(screen->findChildren<InviteRow *>().size(), 5u);
    // Lets the transport complete an exchange before the requests are counted, so that one sent by
    // the second visit would be included.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", "/invitations/organization"), 1);
}

TEST_F(InviteMemberScreenTest, AnInvitationHeldBeforeTheFirstVisitStillLetsTheListLoad)
{
    server().route("POST", QStringLiteral("/invitations"),
                   ScriptedReply::json(201, R"({"data":)" + inviteJson("i9", "new@print.example", "pending", "design") + "}"));
    // The same notifier the page reads from, used here before any page exists. It then holds one
    // invitation although the list was never loaded, and that must not be mistaken for a loaded
    // list.
    InvitationNotifier &holder = fixture.container.notifier(invitationNotifierProvider);
    ASSERT_EQ(waitForTask(holder.sendInvitation(QStringLiteral("new@print.example"), QStringLiteral("design"))), InvitationSendStatus::success);
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->findChildren<InviteRow *>().size() == 6u; }, 5000));
    // The load keeps the invitation that was already held: five from the server, then i9.
    EXPECT_EQ(shownIds(screen), (QStringList{"i1", "i2", "i3", "i4", "i5", "i9"}));
    EXPECT_EQ(requestsTo("GET", "/invitations/organization"), 1);
}

TEST_F(InviteMemberScreenTest, TheRulesRefuseInOrderAndSendNothing)
{
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    QLineEdit *email = screen->composeCard()->emailInput();
    for (const InvitationRefusal &c : invitationRefusals()) {
        email->setText(QString::fromUtf8(c.typed));
        // Brings the selection in line with the case. The first case picks "design" and the next
        // three leave it. The fifth wants no role, so the selected chip is clicked again to clear
        // it, and the sixth picks "design" anew. Reading selectedRole() there is valid because an
        // empty wanted role gets this far only if one is selected.
        if (screen->selectedRole().value_or(QString()) != QString::fromUtf8(c.role))
            pick(screen, *c.role ? QString::fromUtf8(c.role) : *screen->selectedRole());
        screen->composeCard()->sendButton()->click();
        waitForToast(QString::fromUtf8(c.toast));
        // Three cases in a row give the same toast, so the toast alone can't show that the current
        // send has ended. The next click must wait for that.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->sending(); }, 5000));
        // A refusal leaves the typed text as it was, capitals included.
        EXPECT_EQ(email->text(), QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("POST", "/invitations"), 0);
    // Six cases, six requests: the organization is fetched even when the address alone is enough
    // to refuse.
    EXPECT_EQ(requestsTo("GET", "/organizations/current"), int(invitationRefusals().size()))
        << "the organization is asked for at the start of every send";
}

TEST_F(InviteMemberScreenTest, ASentInvitationEmptiesTheFormAndARefusedOneKeepsIt)
{
    // The reply handler reads this variable, so changing it changes the server's next status
    // without scripting the route again. A 208 stands for an invitation that is already pending.
    int answer = 208;
    server().route("POST", QStringLiteral("/invitations"), [&answer](const RecordedRequest &) {
        return ScriptedReply::json(answer, R"({"data":)" + inviteJson("i7", "a@print.example", "pending", "design") + "}");
    });
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    ComposeCard *card = screen->composeCard();
    card->emailInput()->setText(QStringLiteral(" A@Print.example "));
    pick(screen, "design");
    card->sendButton()->click();
    // Must be ignored, as the single POST counted below confirms.
    card->sendButton()->click(); // a second click while the first is on its way
    EXPECT_TRUE(screen->sending());
    EXPECT_EQ(card->sendButton()->text(), "Sending\u2026");
    waitForToast(QStringLiteral("An invitation to this person is already pending."));
    EXPECT_EQ(requestsTo("POST", "/invitations"), 1);
    // What is sent is trimmed and in lower case, while the field checked next still holds the text
    // as typed.
    EXPECT_EQ(server().requests().last().body, R"({"email":"a@print.example","role":"design"})");
    EXPECT_EQ(card->emailInput()->text(), " A@Print.example ");
    EXPECT_EQ(screen->selectedRole(), "design");

    // Sent again with the same form, which works because the refusal before kept both address and
    // role.
    answer = 500;
    card->sendButton()->click();
    waitForToast(QStringLiteral("Failed to send invitation. Please try again."));
    EXPECT_EQ(card->emailInput()->text(), " A@Print.example ");
    EXPECT_EQ(screen->selectedRole(), "design");

    answer = 201;
    card->sendButton()->click();
    waitForToast(QStringLiteral("Invitation sent to a@print.example"));
    EXPECT_EQ(card->emailInput()->text(), QString());
    EXPECT_EQ(screen->selectedRole(), std::nullopt);
    // The chips must follow the cleared role, or one would still look picked.
    EXPECT_TRUE(std::ranges::none_of(card->rolePicker()->chips(), &RoleChip::selected));
    EXPECT_TRUE(oz::test::waitUntil([&] { return rowOf(screen, QStringLiteral("i7")) != nullptr; }, 5000)) << "the sent one is listed";
    EXPECT_EQ(Haptics::recorded().back(), HapticKind::mediumImpact);

    // The form is empty now, so both address and role are missing. The address rule comes first
    // and decides the message.
    card->sendButton()->click();
    waitForToast(QStringLiteral("Enter a valid email address."));
}

TEST_F(InviteMemberScreenTest, CancellingMovesTheRowLastInGreyAndARefusalKeepsIt)
{
    server().route("DELETE", QStringLiteral("/invitations/i1"), ScriptedReply::json(200, R"({"ok":true})"));
    server().route("DELETE", QStringLiteral("/invitations/i5"), ScriptedReply::json(403, R"({"message":"no"})"));
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    // i1 and i5 are the pending ones.
    EXPECT_EQ(screen->sectionHeader()->count(), 2);

    rowOf(screen, QStringLiteral("i1"))->cancelButton()->click();
    waitForToast(QStringLiteral("Invitation cancelled."));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds(screen).last() == "i1"; }, 5000));
    // Looked up again because the row has moved. It now has no cancel button, and the header's
    // count drops from two to one.
    InviteRow *cancelled = rowOf(screen, QStringLiteral("i1"));
    EXPECT_EQ(cancelled->statusLabel(), "Cancelled");
    EXPECT_EQ(cancelled->cancelButton(), nullptr);
    EXPECT_EQ(cancelled->avatarFill(), QColor(0xF1F5F9));
    EXPECT_EQ(screen->sectionHeader()->count(), 1);
    EXPECT_EQ(requestsTo("DELETE", "/invitations/i1"), 1);
    // The whole record since the fixture cleared it: cancelling gives one selection click and
    // nothing else.
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});

    const QStringList before = shownIds(screen);
    rowOf(screen, QStringLiteral("i5"))->cancelButton()->click();
    waitForToast(QStringLiteral("Error Cancelling Invitation"));
    // Gives a late answer or update time to arrive before the list is compared, since the point is
    // that nothing changes.
    EXPECT_TRUE(fixture.transport.roundTrip());
    QCoreApplication::processEvents();
    EXPECT_EQ(shownIds(screen), before);
    EXPECT_EQ(rowOf(screen, QStringLiteral("i5"))->statusLabel(), "Pending");
    EXPECT_NE(rowOf(screen, QStringLiteral("i5"))->cancelButton(), nullptr);
    // Still one, the refused i5.
    EXPECT_EQ(screen->sectionHeader()->count(), 1);
}

TEST_F(InviteMemberScreenTest, RowsReadTheirStatusAndOnlyPendingOnesCanBeCancelled)
{
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    struct Expected {
        const char *id;
        const char *status;
        const char *rolePill;
        bool cancellable;
    };
    // The role "accounts" of i5 is not among the page's roles, so its pill is empty, yet the
    // invitation can be cancelled because that depends on the status alone.
    for (const Expected &e : {Expected{"i1", "Pending", "Design", true}, Expected{"i2", "Accepted", "Production", false},
                              Expected{"i3", "Expired", "Viewer", false}, Expected{"i4", "Cancelled", "Admin", false},
                              Expected{"i5", "Pending", "", true}}) {
        InviteRow *row = rowOf(screen, QString::fromLatin1(e.id));
        ASSERT_TRUE(row) << e.id;
        EXPECT_EQ(row->statusLabel(), e.status) << e.id;
        EXPECT_EQ(row->rolePillLabel(), e.rolePill) << e.id;
        EXPECT_EQ(row->cancelButton() != nullptr, e.cancellable) << e.id;
    }
    InviteRow *accounts = rowOf(screen, QStringLiteral("i5"));
    EXPECT_EQ(accounts->avatarFill(), QColor(0xEFF6FF)) << "a role outside the page's five is blue";
    EXPECT_EQ(accounts->avatarInk(), QColor(0x2563EB));
    EXPECT_EQ(screen->sectionHeader()->count(), 2) << "only the pending ones count";
    EXPECT_FALSE(showsEmptyState(screen));
    // Picks a role so that the pictures include a selected chip, after its animation has ended.
    pick(screen, "production");
    settle(screen);
    snapshot(fixture.navigator->currentPage(), QStringLiteral("people/invite_screen"));
    fixture.window.resize(390, 844);
    QCoreApplication::processEvents();
    snapshot(fixture.navigator->currentPage(), QStringLiteral("people/invite_screen_390"));
}

TEST_F(InviteMemberScreenTest, OnlyCancelledInvitationsShowNeitherBadgeNorEmptyState)
{
    server().route("GET", QStringLiteral("/invitations/organization"),
                   ScriptedReply::json(200, inviteListOf({inviteJson("i4", "old@print.example", "cancelled", "admin")})));
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->findChildren<InviteRow *>().size() == 1u; }, 5000));
    // No badge, as none is pending, but no empty state either, as the cancelled row is still
    // listed.
    EXPECT_FALSE(screen->sectionHeader()->badgeShown());
    EXPECT_FALSE(showsEmptyState(screen));
}

TEST_F(InviteMemberScreenTest, AnEmptyListShowsTheEmptyStateWithoutBadge)
{
    server().route("GET", QStringLiteral("/invitations/organization"), ScriptedReply::json(200, inviteListOf({})));
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_FALSE(screen->sectionHeader()->badgeShown());
    EXPECT_TRUE(showsEmptyState(screen));
    snapshot(fixture.navigator->currentPage(), QStringLiteral("people/invite_screen_empty"));
}

TEST_F(InviteMemberScreenTest, ThePageKeepsItsColoursInTheDarkLookAtBothSizes)
{
    // Stays in force to the end of the test, so the page is both built and drawn in the dark look.
    const PlatformLookScope dark(true);
    InviteMemberScreen *screen = open();
    ASSERT_TRUE(screen);
    pick(screen, "admin");
    settle(screen);
    for (const QSize size : {QSize(1280, 720), QSize(390, 844)}) {
        fixture.window.resize(size);
        QCoreApplication::processEvents();
        const QString path = snapshot(fixture.navigator->currentPage(),
                                      QStringLiteral("people/invite_screen_%1_dark").arg(size.width()));
        const QImage shot(path);
        ASSERT_FALSE(shot.isNull());
        // Samples a point near the lower left corner, two pixels in and two above the last row,
        // where the page's ground shows instead of a card.
        EXPECT_EQ(shot.pixelColor(2, shot.height() - 3), QColor(0xF8FAFC)) << "the page ground stays light";
    }
}

TEST(EmailInitials, TakeTwoPiecesOrTheFirstTwoCharacters)
{
    // "john.doe" is cut at the dot and gives J and D, and underscore, hyphen and plus cut the same
    // way. Without a separator the first two characters count, so "ab" gives AB and "a" just A. In
    // ".x" the piece before the dot is empty, so it falls back to the first two characters, ".X".
    // Text without an @ is used whole.
    for (const auto &[email, initials] : std::initializer_list<std::pair<const char *, const char *>>{
             {"john.doe@x.co", "JD"}, {"ann_lee@x.co", "AL"}, {"a-b@x.co", "AB"}, {"x+y@x.co", "XY"}, {"ab@x.co", "AB"},
             {"a@x.co", "A"}, {"nodomain", "NO"}, {".x@x.co", ".X"}})
        EXPECT_EQ(emailInitials(QString::fromLatin1(email)), initials) << email;
}

} // namespace
} // namespace oz::test
