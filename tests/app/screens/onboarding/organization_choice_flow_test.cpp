/*
 * Checks the organization choice screen: which choices it offers with and without an organization
 * to join, where they lead, and what joining sends. open() makes the choice the sole route; the
 * tests then click widgets by object name and read the result from the navigator's route names,
 * the toast or the requests the scripted server recorded. Replies are scripted before the click
 * that needs them. The join path runs from the offer's button through the welcome dialog to a
 * POST, after which either the splash is the one route left or the dialog stays for another try.
 */
#include "components/welcome_to_organization_dialog.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/route_names.h"
#include "core/models/organization.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QLabel>

namespace oz::test {
namespace {

// Built by parsing JSON, as a server's organization would be. The fixed id o9 is what the join
// request must carry later.
Organization offered(const QString &name)
{
    return Organization::fromJson(tk::Json::parse(organizationJson(QStringLiteral("o9"), name).toStdString()));
}

class OrganizationChoice : public OnboardingFlow
{
protected:
    // Passing nullopt opens the screen without an offer. Clearing the stack lets one test call
    // this repeatedly, each time from the same start.
    void open(std::optional<Organization> offer)
    {
        fixture.navigator->pushNamedAndRemoveUntil(routes::kCreateJoinOrganization, [](const QString &) { return false; },
                                                   CreateJoinOrganizationArgs{std::move(offer)});
    }
    // The texts come in the order of the names listed here, not in screen order, and a button that
    // is not found is left out. Qt writes a literal ampersand in a button label as two, so "Join
    // ACME signs && Co." is returned as "Join ACME signs & Co.".
    [[nodiscard]] QStringList visibleChoices() const
    {
        QStringList texts;
        for (const char *name : {"createOrganizationButton", "joinOrganizationButton", "decideLaterButton",
                                 "joinOfferedOrganizationButton"})
            if (const QAbstractButton *button = find(QString::fromLatin1(name)))
                texts << button->text().replace(QStringLiteral("&&"), QStringLiteral("&")); // shown without a shortcut
        return texts;
    }
    // Dialogs are routes too, so this waits for a dialog's name as well as for a page's. The list
    // must not be empty, as constLast() needs an element.
    [[nodiscard]] bool waitForTop(const QString &name) const
    {
        return oz::test::waitUntil([&] { return fixture.navigator->routeNames().constLast() == name; }, 3000);
    }
};

TEST_F(OrganizationChoice, WithoutAnOfferThreeChoicesAndDecideLaterCannotBePressed)
{
    open(std::nullopt);
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{routes::kCreateJoinOrganization}) << "the only page";
    EXPECT_EQ(visibleChoices(), (QStringList{"Create Organization", "Join Organization", "Decide later"}));
    EXPECT_FALSE(find(QStringLiteral("decideLaterButton"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("backButton"))) << "nothing to go back to";
}

TEST_F(OrganizationChoice, AnOfferAddsAFourthChoiceSpelledAsTheServerDid)
{
    // The mixed case and the ampersand would expose any recasing of the name or a missing escape
    // in the label.
    open(offered(QStringLiteral("ACME signs & Co.")));
    EXPECT_EQ(visibleChoices(),
              (QStringList{"Create Organization", "Join Organization", "Decide later", "Join ACME signs & Co."}));
}

TEST_F(OrganizationChoice, TheChoicesPushTheirScreensOverTheChoice)
{
    struct Row {
        const char *button;
        QString route;
    };
    for (const Row &row : {Row{"createOrganizationButton", routes::kCreateOrganization},
                           Row{"joinOrganizationButton", routes::kJoinOrganization},
                           Row{"learnMoreButton", routes::kCreateJoinOrganizationHelp}}) {
        SCOPED_TRACE(row.button);
        // The join screen asks for the invitations as it opens; an empty list answers it.
        fixture.transport.server.route("GET", "/invitations/me", ScriptedReply::json(200, R"({"data":[]})"));
        open(std::nullopt);
        ASSERT_TRUE(click(QString::fromLatin1(row.button)));
        // Compared without a wait, so the push must be done by the time click() returns. The
        // choice has to remain beneath the new screen.
        EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{routes::kCreateJoinOrganization, row.route}));
    }
}

TEST_F(OrganizationChoice, HelpsGetStartedReturnsToTheSameChoice)
{
    open(offered(QStringLiteral("Acme")));
    ASSERT_TRUE(click(QStringLiteral("learnMoreButton")));
    ASSERT_TRUE(waitForTop(routes::kCreateJoinOrganizationHelp));
    const auto *help = fixture.navigator->currentPage();
    // The title is looked up inside joinExplanation, so a label of the same name elsewhere on the
    // page cannot be picked by mistake.
    EXPECT_EQ(help->findChild<QWidget *>(QStringLiteral("joinExplanation"))->findChild<QLabel *>(QStringLiteral("title"))->text(),
              "Join An Organization");
    ASSERT_TRUE(click(QStringLiteral("getStartedButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kCreateJoinOrganization}));
    // "Join Acme" is still among the choices, which shows that the way back led to the screen
    // holding the offer and not to a fresh one without it.
    EXPECT_EQ(visibleChoices(), (QStringList{"Create Organization", "Join Organization", "Decide later", "Join Acme"}));
}

TEST_F(OrganizationChoice, TheWelcomeDialogGreetsWithTheNameAndCancelSendsNothing)
{
    open(offered(QStringLiteral("Acme")));
    ASSERT_TRUE(click(QStringLiteral("joinOfferedOrganizationButton")));
    ASSERT_TRUE(waitForTop(QStringLiteral("welcomeToOrganizationDialog")));
    const auto *greeting = find<QLabel>(QStringLiteral("greeting"));
    ASSERT_TRUE(greeting);
    // The greeting is rich text, so the line break appears as a tag in text().
    EXPECT_TRUE(greeting->text().contains("Welcome to<br>Acme!")) << greeting->text().toStdString();
    ASSERT_TRUE(click(QStringLiteral("cancelButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kCreateJoinOrganization}));
    // A full exchange with the server gives a join request, had one been sent, time to be
    // recorded. Without it an empty list might merely mean that the check came too early.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(fixture.transport.server.requests().isEmpty());
}

TEST_F(OrganizationChoice, AClickOnTheBarrierClosesTheWelcomeAndLeavesTheChoiceAsItWas)
{
    open(offered(QStringLiteral("Acme")));
    ASSERT_TRUE(click(QStringLiteral("joinOfferedOrganizationButton")));
    ASSERT_TRUE(waitForTop(QStringLiteral("welcomeToOrganizationDialog")));
    auto *barrier = fixture.navigator->overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(barrier);
    // A point near the barrier's corner, to stay clear of the dialog itself.
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kCreateJoinOrganization}));
    // Four choices mean that the offer is still there; without one there are three.
    EXPECT_EQ(visibleChoices().size(), 4);
    EXPECT_TRUE(fixture.transport.server.requests().isEmpty());
}

TEST_F(OrganizationChoice, ContinueJoinsAsAMemberThenLeavesOnlyTheSplash)
{
    // Set before the join, because the flow ends on the splash and the wait below must still find
    // it there.
    holdSplash();
    fixture.transport.server.route("POST", "/organizations/join",
                                   ScriptedReply::json(200, R"({"organization":)" + organizationJson(QStringLiteral("o9"), QStringLiteral("Acme")) + "}"));
    open(offered(QStringLiteral("Acme")));
    ASSERT_TRUE(click(QStringLiteral("joinOfferedOrganizationButton")));
    ASSERT_TRUE(waitForTop(QStringLiteral("welcomeToOrganizationDialog")));
    ASSERT_TRUE(click(QStringLiteral("continueButton")));
    // Waits for the exact list, so both the dialog and the choice beneath it must have gone.
    ASSERT_TRUE(fixture.waitForRoutes({routes::kSplash})) << fixture.navigator->routeNames().join(' ').toStdString();
    // The id is the one offered() gave the organization; the role is added by the app, as nothing
    // in this test supplies it.
    EXPECT_EQ(bodyOf("POST", "/organizations/join"), tk::Json::parse(R"({"organizationId":"o9","role":"member"})"));
}

TEST_F(OrganizationChoice, ARefusedJoinShowsTheServersReasonAndKeepsTheDialog)
{
    fixture.transport.server.route("POST", "/organizations/join",
                                   ScriptedReply::json(403, R"({"message":"This organization is not accepting members"})"));
    open(offered(QStringLiteral("Acme")));
    ASSERT_TRUE(click(QStringLiteral("joinOfferedOrganizationButton")));
    ASSERT_TRUE(waitForTop(QStringLiteral("welcomeToOrganizationDialog")));
    ASSERT_TRUE(click(QStringLiteral("continueButton")));
    // Waits for any toast and compares the text afterwards, so a wrong message fails with both
    // texts printed instead of a bare timeout.
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }));
    EXPECT_EQ(ScreenFlowFixture::toast(), "This organization is not accepting members");
    EXPECT_EQ(fixture.navigator->routeNames().constLast(), "welcomeToOrganizationDialog");
    // The button may come back a little after the toast, hence a wait of its own.
    ASSERT_TRUE(oz::test::waitUntil([this] { return find(QStringLiteral("continueButton"))->isEnabled(); }))
        << "the user can try again";
}

} // namespace
} // namespace oz::test
