#include "screens/viewer/viewer_home_screen.h"

#include "components/role_button.h"
#include "components/stagger_part.h"

#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/onboarding_flow.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QLabel>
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
    ~ViewerHomeFixture() override { CurrentUser::clear(); }

    ViewerHomeScreen *open()
    {
        fixture.navigator->pushNamedAndRemoveUntil(routes::kDesktopViewer, [](const QString &) { return false; });
        return dynamic_cast<ViewerHomeScreen *>(fixture.navigator->currentPage());
    }

    // A test that drives the animations sets a fake clock before the page is built; it outlives
    // the page, whose timers run on it.
    std::optional<tk::FakeClock> clock;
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
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->findChild<QLabel *>(QStringLiteral("orgCard"))->text().contains(QStringLiteral("Northwind Signs")));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_phone_light")).isEmpty());

    screen->checkButton()->click();
    EXPECT_TRUE(screen->roleCheck().isRefreshing());
    EXPECT_EQ(screen->checkButton()->text(), "Checking…");
    screen->checkButton()->click();
    EXPECT_TRUE(screen->roleCheck().isRefreshing()) << "the second click changes nothing";

    const PlatformLookScope dark(true);
    fixture.window.resize(1280, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_desktop_dark")).isEmpty());
}

TEST_F(ViewerHomeFixture, TheCardsEnterInTurnAndTheCheckTurnsItsIconFor1400Ms)
{
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"),
                                   ScriptedReply::json(200, organizationJson(QStringLiteral("org1"), QStringLiteral("Northwind Signs"))));
    clock.emplace(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    fixture.window.resize(390, 844);
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(QTest::qWaitFor([screen] { return !screen->isLoading(); }, 5000));
    const std::vector<StaggerPart *> &parts = screen->entryParts();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_DOUBLE_EQ(parts.front()->opacity(), 0.0) << "the clock has not moved";
    // Frames come every 16 ms, so a frame's value stands up to 16 ms behind the clock.
    clock->advance(std::chrono::milliseconds(450));
    EXPECT_NEAR(parts.front()->opacity(), 1.0, 1e-3) << "the welcome card is in by half the entrance";
    EXPECT_DOUBLE_EQ(parts.back()->opacity(), 0.0) << "sign-out starts at half";
    clock->advance(std::chrono::milliseconds(500));
    for (const StaggerPart *part : parts) {
        EXPECT_DOUBLE_EQ(part->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(part->slide(), 0.0);
    }
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_phone_light_entered")).isEmpty());

    screen->checkButton()->click();
    clock->advance(std::chrono::milliseconds(450));
    EXPECT_NEAR(screen->iconTurn(), 0.5, 16.0 / 900);
    EXPECT_TRUE(screen->roleCheck().isRefreshing());
    clock->advance(std::chrono::milliseconds(1000));
    EXPECT_FALSE(screen->roleCheck().isRefreshing()) << "the check ended at 1400 ms";
    EXPECT_DOUBLE_EQ(screen->iconTurn(), 0.0) << "the icon is back upright";
    EXPECT_EQ(screen->checkButton()->text(), "Check for role update");

    const PlatformLookScope dark(true);
    fixture.window.resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("viewer/waiting_desktop_dark_entered")).isEmpty());
}

TEST_F(ViewerHomeFixture, AFailedRequestKeepsThePlaceholders)
{
    fixture.transport.server.route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    ViewerHomeScreen *screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fixture.transport.server.requests().empty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->isLoading());
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("viewerPlaceholder"))->isVisibleTo(screen));
}

} // namespace
} // namespace oz::test
