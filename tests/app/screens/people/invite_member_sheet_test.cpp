// The invite and role sheet over a loopback server: the address checks in order, the request
// an invitation sends and its outcomes, and a role change with its outcomes.
#include "components/haptics.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "screens/people/invite_member_sheet.h"
#include "screens/people/role_picker_grid.h"
#include "screens/people/sheet_text_field.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/invitation_refusals.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Reuses organizationJson by cutting off its last character, the closing brace, then appending the
// privateDomain field and a new brace. That works only while the base body is a non-empty object
// with nothing after the brace. The domain goes in unescaped, so it must not hold quotes or
// backslashes.
QByteArray organizationWithDomain(const char *privateDomain)
{
    QByteArray body = organizationJson(QStringLiteral("org1"), QStringLiteral("Print Co"));
    body.chop(1);
    return body + R"(,"privateDomain":")" + privateDomain + R"("})";
}

class InviteMemberSheetTest : public testing::Test
{
protected:
    InviteMemberSheetTest()
    {
        // The user is set before any sheet opens, and the page pushed next gives open() a
        // currentPage() to show the sheet over.
        CurrentUser::set(signedInAs("admin", QStringLiteral("lead@print.example")));
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(200, organizationWithDomain("Print.example")));
        // The haptic record is shared by the whole process, so it is emptied here. The invitation
        // test compares the complete list and would otherwise see entries left by an earlier test.
        Haptics::clearRecord();
    }

    FakeServer &server() { return fixture.transport.server; }

    // Without a member the sheet invites; with one it changes that member's role. The pending
    // events are run before returning, so callers get a sheet that has handled what showing it
    // queued.
    InviteMemberSheet *open(std::optional<Member> existing = std::nullopt)
    {
        InviteMemberSheet *sheet =
            InviteMemberSheet::show(fixture.navigator->currentPage(), fixture.container.ref(), std::move(existing), ScreenTheme::current());
        QCoreApplication::processEvents();
        return sheet;
    }

    // Goes through a real card click, so it toggles: picking the role that is already chosen
    // clears the choice. A role with no card clicks nothing.
    static void pick(InviteMemberSheet *sheet, const QString &role)
    {
        for (RoleCard *card : sheet->rolePicker()->cards())
            if (card->role().value == role)
                card->click();
    }

    // Once the cards have settled into their looks.
    static void still(InviteMemberSheet *sheet)
    {
        // A failed assertion here returns from this helper only. The failure is recorded, but the
        // calling test runs on to its snapshot.
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*sheet->rolePicker()));
    }

    [[nodiscard]] bool sheetOpen() const { return fixture.navigator->routeNames().contains("inviteMemberSheet"); }

    // Counts over everything the server has recorded since the fixture was built, so the number is
    // a running total for the test and not the requests since the last step.
    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    ScreenFlowFixture fixture;
};

TEST_F(InviteMemberSheetTest, TheChecksRefuseInOrderAndSendNothing)
{
    InviteMemberSheet *sheet = open();
    ASSERT_TRUE(sheet);
    QLineEdit *email = sheet->emailField()->input();
    // One sheet serves every row, so the role left by one row is still chosen when the next
    // begins.
    for (const InvitationRefusal &c : invitationRefusals()) {
        email->setText(QString::fromUtf8(c.typed));
        // Clicks only when the role has to change, since a click on the picked card would clear
        // it. An empty c.role asks for no choice and gets there by clicking the current card once
        // more. With nothing chosen, value_or gives an empty string that equals the empty c.role,
        // so the branch is skipped and the empty optional is never dereferenced.
        if (sheet->selectedRole().value_or(QString()) != QString::fromUtf8(c.role))
            pick(sheet, *c.role ? QString::fromUtf8(c.role) : *sheet->selectedRole());
        sheet->actionButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == QString::fromUtf8(c.toast); }, 5000)) << c.typed;
        // The next row must start from an idle sheet, because a click on a busy one sends nothing.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !sheet->busy(); }, 5000));
        EXPECT_EQ(email->text(), QString::fromUtf8(c.typed));
    }
    // The round trip comes before the count, so that the zero is not merely read too early.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("POST", "/invitations"), 0);
    EXPECT_TRUE(sheetOpen());
}

TEST_F(InviteMemberSheetTest, AnInvitationGoesOutOnceInItsCleanFormAndClosesOnSuccess)
{
    // Replaces the constructor's route before the sheet opens, so the organization's private
    // domain is the one in the invited address.
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(200, organizationWithDomain("bar.com")));
    // The handler captures this by reference, so assigning a new status changes the next reply
    // without registering the route again. 208 stands for an invitation already pending and 201
    // for a new one.
    int answer = 208;
    server().route("POST", QStringLiteral("/invitations"), [&answer](const RecordedRequest &) {
        return ScriptedReply::json(answer, R"({"data":{"id":"i1","email":"foo@bar.com","status":"pending","role":"design",)"
                                           R"("organization":{"id":"org1","name":"Print Co"},"token":"t1"}})");
    });
    InviteMemberSheet *sheet = open();
    sheet->emailField()->input()->setText("  Foo@Bar.com ");
    pick(sheet, "design");
    still(sheet);
    snapshot(sheet, QStringLiteral("people/invite_sheet"));
    sheet->actionButton()->click();
    sheet->actionButton()->click(); // a second click while the first is on its way
    // Read before the test waits for anything, while the first request is still unanswered.
    EXPECT_TRUE(sheet->busy());
    EXPECT_EQ(sheet->actionButton()->text(), "Sending\u2026");
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "An invitation to this person is already pending."; }, 5000));
    EXPECT_EQ(requestsTo("POST", "/invitations"), 1);
    EXPECT_EQ(server().requests().last().body, R"({"email":"foo@bar.com","role":"design"})");
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(sheet->emailField()->input()->text(), "  Foo@Bar.com ");

    answer = 201;
    // The 208 left both address and role in place, so one more click is enough to send again.
    sheet->actionButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Invitation sent to foo@bar.com"; }, 5000));
    EXPECT_FALSE(sheetOpen());
    // The record spans the whole test, and comparing vectors checks number as well as order, so
    // one extra or missing effect in any step fails.
    EXPECT_EQ(Haptics::recorded(), (std::vector<HapticKind>{HapticKind::lightImpact, HapticKind::lightImpact, HapticKind::mediumImpact}));
}

TEST_F(InviteMemberSheetTest, WebmailPassesThePrivateDomain)
{
    // A POST that reaches the server proves the address passed the checks, although gmail.com is
    // not the organization's domain. The 500 reply carries "down", yet the toast shows the sheet's
    // own text.
    server().route("POST", QStringLiteral("/invitations"), ScriptedReply::json(500, R"({"message":"down"})"));
    InviteMemberSheet *sheet = open();
    sheet->emailField()->input()->setText("ann@gmail.com");
    pick(sheet, "viewer");
    sheet->actionButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Failed to send invitation. Please try again."; }, 5000));
    EXPECT_EQ(requestsTo("POST", "/invitations"), 1);
    EXPECT_TRUE(sheetOpen());
}

TEST_F(InviteMemberSheetTest, ARoleChangeSavesOnlyANewRoleAndStaysOpenOnARefusal)
{
    const Member bo = memberOf("m1", "Bo Brand", "bo@print.example", "design");
    InviteMemberSheet *sheet = open(bo);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->selectedRole(), "design");
    still(sheet);
    snapshot(sheet, QStringLiteral("people/role_sheet"));
    // The member's role was never touched, so the sheet closes without a PUT.
    sheet->actionButton()->click();
    EXPECT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000)) << "the same role closes";
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/organizations/members/m1/role"), 0);

    // The first sheet has closed, so the pointer is replaced by that of a new one opened for the
    // same member.
    sheet = open(bo);
    pick(sheet, "design"); // the picked card again clears the choice
    EXPECT_EQ(sheet->selectedRole(), std::nullopt);
    sheet->actionButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Please select a role."; }, 5000));

    // Here the server's own message becomes the toast, unlike the failed invitation with its fixed
    // text. The sheet stays open with the new role still picked, ready for another try.
    server().route("PUT", QStringLiteral("/organizations/members/m1/role"), ScriptedReply::json(403, R"({"message":"Not allowed"})"));
    pick(sheet, "production");
    sheet->actionButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Not allowed"; }, 5000));
    EXPECT_TRUE(sheetOpen());
    EXPECT_FALSE(sheet->busy());
    EXPECT_EQ(sheet->selectedRole(), "production");

    // Registering the same path again replaces the 403, so a plain second click now succeeds.
    server().route("PUT", QStringLiteral("/organizations/members/m1/role"), ScriptedReply::json(200, R"({"ok":true})"));
    sheet->actionButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == "Role updated to Production."; }, 5000));
    EXPECT_FALSE(sheetOpen());
    // The body carries the role alone; the member is named by the path.
    EXPECT_EQ(server().requests().last().body, R"({"role":"production"})");
}

TEST_F(InviteMemberSheetTest, BothModesInTheDarkLook)
{
    // The scope has to exist before open(), which reads ScreenTheme::current() when it shows the
    // sheet.
    const PlatformLookScope dark(true);
    fixture.window.resize(390, 844);
    InviteMemberSheet *sheet = open();
    pick(sheet, "admin");
    still(sheet);
    snapshot(sheet, QStringLiteral("people/invite_sheet_390_dark"));
    // The invitation sheet is taken down and its events are run first, so the role sheet opens
    // over the base page and not over another sheet.
    fixture.navigator->pop();
    QCoreApplication::processEvents();
    sheet = open(memberOf("m1", "Bo Brand", "bo@print.example", "production"));
    still(sheet);
    snapshot(sheet, QStringLiteral("people/role_sheet_390_dark"));
}

} // namespace
} // namespace oz::test
