// Pages pushed over the whole window go back with the desktop's back keys, and every role's
// home, a placeholder one too, lets its user sign out.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "components/phone_kit/mobile_tab_shell.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <QAbstractButton>

namespace oz::test {
namespace {

TEST_F(AdminShellTest, ThePhoneNewTaskPageAndNewProjectPageGoBackWithEscape)
{
    resizeWindow(390, 844);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    shell->phoneLayout()->openCreateTask();
    ASSERT_EQ(fixture.navigator->routeNames(), (QStringList{"/home", routes::kDesktopDesignCreateTask}));
    QTest::keyClick(fixture.navigator->currentPage(), Qt::Key_Escape);
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/home"});

    (void)fixture.navigator->pushNamed(routes::kProjectsAdd);
    QTest::keyClick(fixture.navigator->currentPage(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/home"});
}

TEST_F(AdminShellTest, AProductionUsersHomeSignsOut)
{
    signIn("production");
    server().route("POST", QStringLiteral("/logout"), ScriptedReply::json(200, "{}"));
    fixture.navigator->pushNamedAndRemoveUntil(routes::kHome, [](const QString &) { return false; });
    ASSERT_EQ(fixture.navigator->currentPage()->objectName(), "desktopMaterialListScreen");
    auto *signOut = fixture.navigator->currentPage()->findChild<QAbstractButton *>(QStringLiteral("signOutButton"));
    ASSERT_TRUE(signOut);
    EXPECT_EQ(signOut->text(), "Sign Out");
    snapshot(&fixture.window, QStringLiteral("shell/production_home_light"));
    {
        const PlatformLookScope dark(true);
        snapshot(&fixture.window, QStringLiteral("shell/production_home_dark"));
    }
    signOut->click();
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin}));
    EXPECT_EQ(requestsTo(QStringLiteral("/logout")), 1);
}

} // namespace
} // namespace oz::test
