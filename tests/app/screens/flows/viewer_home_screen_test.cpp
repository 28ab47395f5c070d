/*
 * Opens the viewer's home page against a scripted server and checks how it waits for its
 * organization and its role. The fixture sets the current user and a token; each test then scripts
 * the organization reply before it opens the page, which sends the request by itself. A good reply
 * replaces the placeholders, and a 404 leaves them standing.
 */
#include "screens/viewer/viewer_home_screen.h"

#include "core/app_routes/route_names.h"
#include "core/models/current_user.h"
#include "tests/app/screens/flows/onboarding_flow.h"
#include "tests/app/screens/flows/screen_flow_fixture.h"
#include "tests/app/core/testing/dark_theme_scope.h"
#include "tests/support/snapshot.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class ViewerHomeFixture : public testing::Test
{
protected:
    ViewerHomeFixture()
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("mo@print.example"), QStringLiteral("Mo Said"), QStringLiteral("member"),
                              QStringLiteral("u7"), QStringLiteral("org1")));
        fixture.transport.storeToken(QStringLiteral("token-1"));
    }
    // The current user is global state, so it is cleared to keep it from reaching the next test.
    ~ViewerHomeFixture() override { CurrentUser::clear(); }

    // Makes the viewer's page the only one on the stack. The cast gives null if the route leads to
    // another page, so callers assert the result first.
    ViewerHomeScreen *open()
    {
        fixture.navigator->pushNamedAndRemoveUntil(routes::kDesktopViewer, [](const QString &) { return false; });
        return dynamic_cast<ViewerHomeScreen *>(fixture.navigator->currentPage());
    }

    ScreenFlowFixture fixture;
};

TEST_F(ViewerHomeFixture, TheOrganizationReplacesThePlaceholdersAndASecondCheckIsIgnored)
{
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"),
                                   ScriptedReply::json(200, organizationJson(QStringLiteral("org1"), QStringLiteral("Northwind Signs"))));
    fixture.window.resize(390, 844);
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(QTest::qWaitFor([screen] { return !screen->isLoading(); }, 5000));
    // Lets events queued by the finished load run before the card's text is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->findChild<QLabel *>(QStringLiteral("orgCard"))->text().contains(QStringLiteral("Northwind Signs")));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_phone_light")).isEmpty());

    // click() runs its handlers before it returns, so the refreshing state and the new text can be
    // read without a wait.
    screen->checkButton()->click();
    EXPECT_TRUE(screen->roleCheck().isRefreshing());
    EXPECT_EQ(screen->checkButton()->text(), "Checking…");
    screen->checkButton()->click();
    EXPECT_TRUE(screen->roleCheck().isRefreshing()) << "the second click changes nothing";

    const DarkThemeScope dark;
    fixture.window.resize(1280, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_desktop_dark")).isEmpty());
}

TEST_F(ViewerHomeFixture, AFailedRequestKeepsThePlaceholders)
{
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    // Waits for the request to arrive, not for loading to end, because isLoading() stays true
    // after a failed reply.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fixture.transport.server.requests().empty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->isLoading());
    // isVisibleTo asks only about visibility relative to the screen, so the result doesn't depend
    // on the window being shown.
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("viewerPlaceholder"))->isVisibleTo(screen));
}

} // namespace
} // namespace oz::test
