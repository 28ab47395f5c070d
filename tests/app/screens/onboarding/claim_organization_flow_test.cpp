/*
 * Drives the ownership claim of a domain from the screen through its guideline dialog, against a
 * scripted server. The fixture starts each test with the claim screen as the sole route; a test
 * then opens the dialog, ticks the agreement and accepts, or declines from the screen itself.
 * Server answers are scripted before the accepting click, and outcomes are read from the toast,
 * the route names and the recorded requests.
 */
#include "core/args/route_names.h"
#include "core/args/claim_organization_args.h"
#include "screens/onboarding/claim_organization_screen.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QCheckBox>

#include <algorithm>

namespace oz::test {
namespace {

const char *kRefused = "Failed to claim ownership. Perhaps, an organization already holds ownership of this domain";

class ClaimOrganization : public OnboardingFlow
{
protected:
    ClaimOrganization()
    {
        // The predicate is false for every route, so nothing stays below the claim screen. Later
        // waits for exactly {kClaimOrganization} count on that.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kClaimOrganization, [](const QString &) { return false; },
                                                   ClaimOrganizationArgs{QStringLiteral("acme.example")});
        // Null when another kind of page is on top. A constructor cannot use the ASSERT_ macros,
        // so each test checks the pointer first.
        screen = qobject_cast<ClaimOrganizationScreen *>(fixture.navigator->currentPage());
    }
    [[nodiscard]] bool openGuideline() const
    {
        return click(QStringLiteral("claimButton")) &&
               oz::test::waitUntil([this] { return fixture.navigator->routeNames().constLast() == "domainGuidelineDialog"; });
    }
    [[nodiscard]] QCheckBox *agree() const { return find<QCheckBox>(QStringLiteral("agreeCheckBox")); }
    [[nodiscard]] bool acceptEnabled() const { return find(QStringLiteral("acceptContinueButton"))->isEnabled(); }
    // Clicks 6 pixels from the left edge, where a left-to-right layout draws the box, because the
    // middle of a check box wider than its text may not react.
    void tick() const { QTest::mouseClick(agree(), Qt::LeftButton, {}, QPoint(6, agree()->height() / 2)); }

    ClaimOrganizationScreen *screen = nullptr;
};

TEST_F(ClaimOrganization, TheClaimButtonWaitsForTheTick)
{
    ASSERT_TRUE(screen);
    ASSERT_TRUE(openGuideline());
    EXPECT_FALSE(agree()->isChecked());
    EXPECT_FALSE(acceptEnabled());
    tick();
    EXPECT_TRUE(screen->agreed());
    EXPECT_TRUE(acceptEnabled());
    tick();
    EXPECT_FALSE(screen->agreed());
    EXPECT_FALSE(acceptEnabled());
}

TEST_F(ClaimOrganization, TheTickSurvivesClosingAndOpeningTheDialog)
{
    ASSERT_TRUE(screen);
    ASSERT_TRUE(openGuideline());
    tick();
    auto *barrier = fixture.navigator->overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(barrier);
    // Clicks near the barrier's corner to dismiss the dialog without pressing one of its buttons.
    // The wait for the single route then makes sure that the second opening starts from a closed
    // dialog.
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kClaimOrganization}));
    ASSERT_TRUE(openGuideline());
    EXPECT_TRUE(agree()->isChecked());
    EXPECT_TRUE(acceptEnabled());
}

TEST_F(ClaimOrganization, ARefusedClaimShowsItsTextAndKeepsTheDialogTicked)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("PUT", "/organizations/claim-ownership", ScriptedReply::json(409, R"({"message":"taken"})"));
    ASSERT_TRUE(openGuideline());
    tick();
    ASSERT_TRUE(click(QStringLiteral("acceptContinueButton")));
    EXPECT_TRUE(screen->isBusy());
    ASSERT_TRUE(oz::test::waitUntil([this] { return !screen->isBusy(); }));
    // The user does not read the server's own "taken": the 409 is shown as the fixed text.
    EXPECT_EQ(ScreenFlowFixture::toast(), kRefused);
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{routes::kClaimOrganization, "domainGuidelineDialog"}));
    EXPECT_TRUE(agree()->isChecked());
    EXPECT_TRUE(acceptEnabled()) << "the user can try again";
    EXPECT_EQ(bodyOf("PUT", "/organizations/claim-ownership"), tk::Json::parse(R"({"placeholder":null})"));
}

TEST_F(ClaimOrganization, AClaimThatWorksSaysSoAndGoesHomeWithNothingBehind)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("PUT", "/organizations/claim-ownership", ScriptedReply::json(200, "{}"));
    ASSERT_TRUE(openGuideline());
    tick();
    ASSERT_TRUE(click(QStringLiteral("acceptContinueButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kHome}));
    EXPECT_EQ(ScreenFlowFixture::toast(), ClaimOrganizationScreen::kClaimed);
}

TEST_F(ClaimOrganization, DecliningGoesHomeWithoutARequest)
{
    ASSERT_TRUE(screen);
    ASSERT_TRUE(click(QStringLiteral("declineButton")));
    ASSERT_TRUE(fixture.waitForRoutes({routes::kHome}));
    // The log is read after a round trip and not at the instant the route changes, when a request
    // might not be recorded yet.
    ASSERT_TRUE(fixture.transport.roundTrip());
    // The shell at "/home" loads its own data; no claim goes out.
    EXPECT_FALSE(std::ranges::any_of(fixture.transport.server.requests(),
                                     [](const RecordedRequest &request) { return request.path.contains("claim"); }));
}

} // namespace
} // namespace oz::test
