/*
 * Checks the dashboard's floating action button against a helper that holds its open state and
 * animation. Each test builds the helper first and hands its address to the button, which sets up
 * the helper's controller. Clicks on the button then open the helper, and closing goes through the
 * helper itself. The last test swaps the application-wide look, which has to be put back for the
 * tests that follow.
 */
#include "components/dashboard_fab/dashboard_actions_fab.h"
#include "components/role_button.h"

#include "core/models/user.h"
#include "core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPalette>

#include <QAbstractButton>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

User userOf(const char *role)
{
    return User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada"), QString::fromLatin1(role), QStringLiteral("u1"),
                QStringLiteral("org1"));
}

TEST(DashboardActionsFabTest, ShortcutsFollowTheRole)
{
    struct Case {
        const char *role;
        QStringList labels;
    };
    // The lists are compared whole, so a shortcut in the wrong order fails as well as a missing
    // one.
    for (const Case &row : {Case{"admin", {"New Project", "Schedule Print", "Add Printer"}},
                            Case{"production-head", {"Schedule Print", "Add Printer"}}, Case{"production", {"Schedule Print"}},
                            Case{"design", {}}}) {
        SCOPED_TRACE(row.role);
        DashboardActionsFabHelper helper;
        DashboardActionsFab fab(&helper, userOf(row.role), ScreenTheme{});
        EXPECT_EQ(fab.shortcutLabels(), row.labels);
        EXPECT_NE(fab.findChild<QAbstractButton *>(QStringLiteral("fabMain")), nullptr) << "every role has the main button";
    }
}

TEST(DashboardActionsFabTest, TheHelperFailsBeforeAButtonInitialisedItAndClosedRowsDoNothing)
{
    DashboardActionsFabHelper unused;
    // A try block instead of EXPECT_THROW lets the message be compared too.
    try {
        (void)unused.fabCtrl();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "AnimationController not initialized");
    }

    DashboardActionsFabHelper helper;
    DashboardActionsFab fab(&helper, userOf("production"), ScreenTheme{});
    // QAbstractButton::click() does not check visibility, so this reaches the button's handler
    // even while the row is closed.
    fab.findChild<QAbstractButton *>(QStringLiteral("fabShortcut"))->click();
    EXPECT_FALSE(helper.isOpen()) << "an invisible shortcut opens nothing";
    fab.findChild<QAbstractButton *>(QStringLiteral("fabMain"))->click();
    EXPECT_TRUE(helper.isOpen());
    // The direction is set as soon as the click returns, so no animation has to run to its end
    // here.
    EXPECT_EQ(helper.fabCtrl().direction(), QAbstractAnimation::Forward);
    helper.closeFromBackground();
    EXPECT_FALSE(helper.isOpen());
    EXPECT_EQ(helper.fabCtrl().direction(), QAbstractAnimation::Backward);
}

// Puts the application in the dark look for its lifetime.
struct FabDarkLook {
    FabDarkLook()
    {
        AppTheme::setPlatformBrightness([] { return true; });
        AppTheme::refresh();
    }
    ~FabDarkLook()
    {
        AppTheme::setPlatformBrightness([] { return false; });
        AppTheme::refresh();
        // A window colour of lightness 127 counts as dark and 128 as light. No refresh follows, so
        // the light look set just above stays for now.
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
    }
};

TEST(DashboardActionsFabTest, TheMainButtonFollowsALiveSwitchOfLook)
{
    DashboardActionsFabHelper helper;
    DashboardActionsFab fab(&helper, userOf("admin"), ScreenTheme::current());
    const auto *main = fab.findChild<RoleButton *>(QStringLiteral("fabMain"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->look().fill, QColor(0xFF2563EB));
    EXPECT_EQ(main->look().ink, QColor(Qt::white));
    {
        // The scope ends before the last check, which reads the same button again to see it return
        // to the light fill.
        const FabDarkLook dark;
        EXPECT_EQ(main->look().fill, QColor(0xFF3B82F6));
        EXPECT_EQ(main->look().ink, QColor(Qt::white)) << "white stays on the primary fill";
    }
    EXPECT_EQ(main->look().fill, QColor(0xFF2563EB));
}

} // namespace
} // namespace oz::test
