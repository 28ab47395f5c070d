// Pages pushed over the whole window stay through any key, and every role's home, a placeholder
// one too, lets its user sign out.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "components/phone_kit/mobile_tab_shell.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <QAbstractButton>
#include <QApplication>

#include <utility>

namespace oz::test {
namespace {

// A key pressed by mistake drops no page and nothing typed in it: the pages leave by their own
// back controls.
TEST_F(AdminShellTest, NoKeyTakesThePhoneNewTaskPageOrNewProjectPageAway)
{
    resizeWindow(390, 844);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    fixture.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window));
    const auto pressAll = [this] {
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                             std::pair{Qt::Key_Left, Qt::AltModifier}}) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : fixture.navigator->currentPage(), key, modifiers);
        }
    };
    shell->phoneLayout()->openCreateTask();
    ASSERT_EQ(fixture.navigator->routeNames(), (QStringList{"/home", routes::kDesktopDesignCreateTask}));
    pressAll();
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/home", routes::kDesktopDesignCreateTask}));
    fixture.navigator->pop();

    (void)fixture.navigator->pushNamed(routes::kProjectsAdd);
    pressAll();
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/home", routes::kProjectsAdd}));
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
