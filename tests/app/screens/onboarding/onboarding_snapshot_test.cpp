/*
 * Drives the onboarding screens against a scripted server and saves a picture of each state it
 * stops at, in a light and a dark look. look() sets brightness and window size, openAlone()
 * replaces the whole route stack, and shoot() lets the window settle before it saves and measures
 * the picture. Brightness is a variable shared by the fixture and the callback it gives AppTheme,
 * so a change shows after AppTheme::refresh(). The checks here cover reaching each state and the
 * picture's size; its content is left to the eye.
 */
#include "components/busy_overlay.h"
#include "core/args/claim_organization_args.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/route_names.h"
#include "core/models/organization.h"
#include "core/theme/app_theme.h"
#include "screens/onboarding/claim_organization_screen.h"
#include "screens/onboarding/create_organization_screen.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Kept outside the fixture because the callback given to AppTheme captures nothing and reads this
// at each call.
bool g_onboardingPlatformDark = false;

// Every onboarding screen written to app_screens/onboarding_<name>_<look>.png, to be looked at.
class OnboardingSnapshots : public OnboardingFlow
{
protected:
    OnboardingSnapshots() { AppTheme::setPlatformBrightness([] { return g_onboardingPlatformDark; }); }
    // The callback sits in AppTheme's static state and would outlast the fixture, so it is
    // replaced by one that reads the application palette: a window lightness of 40 counts as dark,
    // 128 as light. The refresh comes last so that it works from the new callback.
    ~OnboardingSnapshots() override
    {
        g_onboardingPlatformDark = false;
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
        AppTheme::refresh();
    }

    void look(bool dark, int width)
    {
        g_onboardingPlatformDark = dark;
        AppTheme::refresh();
        fixture.window.resize(width, 720);
        // The new width reaches the navigator through the window's layout, so a picture taken
        // before this wait could still have the old arrangement.
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }));
    }

    // Uses EXPECT rather than ASSERT because it returns a value, which GoogleTest's fatal checks
    // do not allow; one bad picture therefore does not end the run.
    QImage shoot(const QString &name, bool dark)
    {
        // The layouts and shows queued by the last change, and the entrances they start.
        EXPECT_TRUE(runUntilIdle()) << name.toStdString();
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window)) << name.toStdString();
        // The name "choice_phone" with dark set gives app_screens/onboarding_choice_phone_dark.
        const QString written =
            snapshot(&fixture.window, QStringLiteral("app_screens/onboarding_%1_%2").arg(name, dark ? "dark" : "light"));
        EXPECT_FALSE(written.isEmpty()) << name.toStdString();
        QImage picture(written);
        // The picture is measured in device pixels: a 1280 by 720 window at a ratio of 2 has to
        // give 2560 by 1440.
        EXPECT_EQ(picture.size(), fixture.window.size() * fixture.window.devicePixelRatio()) << name.toStdString();
        return picture;
    }

    void openAlone(const QString &route, const std::any &args = {})
    {
        // The predicate says no to each route it is asked about, so nothing is kept under the new
        // one.
        fixture.navigator->pushNamedAndRemoveUntil(route, [](const QString &) { return false; }, args);
    }

    [[nodiscard]] bool waitForTop(const QString &name) const
    {
        return oz::test::waitUntil([&] { return fixture.navigator->routeNames().constLast() == name; }, 3000);
    }
};

// The long name shows how the join choice copes with a label that hardly fits, above all at the
// narrow width.
Organization offered()
{
    return Organization::fromJson(
        tk::Json::parse(organizationJson(QStringLiteral("o9"), QStringLiteral("Northwind Large Format Printing")).toStdString()));
}

TEST_F(OnboardingSnapshots, EveryScreenInBothLooks)
{
    // One invitation for each of three statuses, the second with a name long enough to wrap.
    // QString::arg fills all three %1 markers with the same address in a single call.
    const QByteArray invitations =
        QStringLiteral(R"({"data":[{"id":"i1","email":"%1","status":"pending","organization":{"id":"o1","name":"Acme Signs"},"token":"t1"},)"
                       R"({"id":"i2","email":"%1","status":"accepted","organization":{"id":"o2","name":"Beta Prints and a very long name that goes on to a second line of the row"},"token":"t2"},)"
                       R"({"id":"i3","email":"%1","status":"expired","organization":{"id":"o3","name":"Gamma"},"token":"t3"}]})")
            .arg(kEmail)
            .toUtf8();
    fixture.transport.server.route("GET", "/invitations/me", ScriptedReply::json(200, invitations));
    // No answer comes to the create request, so the screen stays busy long enough to be pictured.
    fixture.transport.server.route("POST", "/organizations", ScriptedReply::silent());

    // Each look gives four pictures at each of two widths and six more at 1280, so 14 per look and
    // 28 in all.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        for (const int width : {1280, 700}) {
            look(dark, width);
            const QString suffix = width == 700 ? QStringLiteral("_phone") : QString();
            openAlone(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{});
            const QImage choice = shoot("choice" + suffix, dark);
            EXPECT_EQ(choice.size(), fixture.window.size() * fixture.window.devicePixelRatio());
            openAlone(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{offered()});
            shoot("choice_with_offer" + suffix, dark);
            ASSERT_TRUE(click(QStringLiteral("joinOfferedOrganizationButton")));
            ASSERT_TRUE(waitForTop(QStringLiteral("welcomeToOrganizationDialog")));
            // The dialog carries a graphics effect during its entrance, so the effect's absence
            // marks the end of it.
            ASSERT_TRUE(oz::test::waitUntil([this] { return !find<QWidget>(QStringLiteral("welcomeToOrganizationDialog"))->graphicsEffect(); }))
                << "the popup has risen";
            shoot("welcome_dialog" + suffix, dark);
            // The help button belongs to the choice screen beneath, so the dialog has to go first.
            fixture.navigator->pop();
            ASSERT_TRUE(click(QStringLiteral("learnMoreButton")));
            shoot("help" + suffix, dark);
        }
        // The width loop ends at 700; the remaining screens are pictured at the wide size alone.
        look(dark, 1280);

        openAlone(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{});
        fixture.navigator->pushNamed(routes::kCreateOrganization);
        find<QLineEdit>(QStringLiteral("nameField"))->setText(QStringLiteral("Acme Signs"));
        shoot("create", dark);
        ASSERT_TRUE(click(QStringLiteral("createButton")));
        ASSERT_TRUE(fixture.transport.server.waitForRequests(1));
        ASSERT_TRUE(find<BusyOverlay>(QStringLiteral("busyOverlay"))) << "the busy layer covers the screen";
        shoot("create_busy", dark);

        openAlone(routes::kCreateJoinOrganization, CreateJoinOrganizationArgs{});
        // The create screen, removed while it waits, takes its busy layer with it. A screen
        // removed from the test's own code goes only when deletions are asked for: no event loop
        // of the application's runs here.
        ASSERT_TRUE(oz::test::waitUntil([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !fixture.window.findChild<CreateOrganizationScreen *>() && !fixture.window.findChild<BusyOverlay *>();
        })) << "the busy layer has gone";
        fixture.navigator->pushNamed(routes::kJoinOrganization);
        // The rows come from the server's reply to the invitations request, so they appear some
        // time after the push.
        ASSERT_TRUE(oz::test::waitUntil([this] { return find<QWidget>(QStringLiteral("invitationRow")); }));
        shoot("join", dark);

        openAlone(routes::kClaimOrganization, ClaimOrganizationArgs{QStringLiteral("acme-signs.example")});
        shoot("claim", dark);
        ASSERT_TRUE(click(QStringLiteral("claimButton")));
        ASSERT_TRUE(waitForTop(QStringLiteral("domainGuidelineDialog")));
        shoot("claim_guideline", dark);
        find<QCheckBox>(QStringLiteral("agreeCheckBox"))->click();
        shoot("claim_guideline_ticked", dark);
        // Clears the claim screen and its dialog off the route stack before the next look changes
        // the theme.
        openAlone(routes::kLogin);
    }
}

} // namespace
} // namespace oz::test
