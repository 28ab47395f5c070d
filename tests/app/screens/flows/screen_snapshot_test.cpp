/*
 * Brings up the sign-in screen, the splash and the unsupported platform dialog in both themes and
 * takes a picture of each state. The fixture gives AppTheme a callback that reads a file-level
 * flag, so a test changes the theme by setting the flag and refreshing. Fixed waits let animations
 * and layout move on before a picture. One test takes no picture and compares a label's style
 * sheet across theme changes instead.
 */
#include "components/unsupported_platform_dialog.h"
#include "core/theme/app_theme.h"
#include "screen_flow_fixture.h"
#include "screens/flash_screen_view.h"
#include "screens/login/login_form_card.h"
#include "screens/login_screen.h"
#include "tests/support/snapshot.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The platform's brightness, switched by the test; the theme mode stays "system".
bool g_platformDark = false;

class ScreenSnapshots : public testing::Test
{
protected:
    // The fixture member is built before this body runs, so the refresh in setPlatformDark is what
    // brings its window to the light theme.
    ScreenSnapshots()
    {
        AppTheme::setPlatformBrightness([] { return g_platformDark; });
        setPlatformDark(false);
    }
    ~ScreenSnapshots() override
    {
        setPlatformDark(false);
        // The callback outlives the test, so it is replaced by one that reads the application
        // palette: a window colour of lightness below 128 counts as dark.
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
        AppTheme::refresh();
    }

    // The flag must be set before the refresh, which reads it through the callback. The short wait
    // runs the event loop so that widgets can repaint.
    static void setPlatformDark(bool dark)
    {
        g_platformDark = dark;
        AppTheme::refresh();
        QTest::qWait(20);
    }

    void shoot(const char *name, bool dark)
    {
        const QString file = QStringLiteral("app_screens/%1_%2").arg(QString::fromLatin1(name), dark ? "dark" : "light");
        EXPECT_FALSE(snapshot(&fixture.window, file).isEmpty());
    }

    ScreenFlowFixture fixture;
};

TEST_F(ScreenSnapshots, SignInScreenInBothThemesAndAtPhoneWidth)
{
    fixture.navigator->pushNamed(QStringLiteral("/login"));
    auto *screen = qobject_cast<LoginScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(screen);
    QTest::qWait(1400);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        setPlatformDark(dark);
        // The pass before ended at a width of 700, so the desktop size is set again.
        fixture.window.resize(1280, 720);
        screen->form()->setSigningIn(true);
        screen->form()->setLoading(false);
        QTest::qWait(50);
        shoot("login_screen", dark);
        screen->form()->setSigningIn(false);
        shoot("login_screen_register", dark);
        screen->form()->setLoading(true);
        QTest::qWait(500);
        shoot("login_screen_loading", dark);
        screen->form()->setLoading(false);
        fixture.window.resize(700, 720);
        QTest::qWait(50);
        shoot("login_screen_phone", dark);
    }
}

TEST_F(ScreenSnapshots, ARunningScreenTakesTheNewColoursWhenThePlatformTurnsDark)
{
    fixture.navigator->pushNamed(QStringLiteral("/login"));
    auto *screen = qobject_cast<LoginScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(screen);
    // The same label is read before and after, so the test also requires that the screen restyles
    // its widgets in place and doesn't rebuild them.
    const auto *title = screen->form()->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_TRUE(title);
    const QString light = title->styleSheet();
    setPlatformDark(true);
    EXPECT_NE(title->styleSheet(), light);
    setPlatformDark(false);
    EXPECT_EQ(title->styleSheet(), light);
}

TEST_F(ScreenSnapshots, SplashScreenAndTheUnsupportedPlatformDialogInBothThemes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        setPlatformDark(dark);
        // The splash's face without its session check, which would move on by itself.
        fixture.navigator->push(new FlashScreenView(ScreenTheme::current()), QStringLiteral("/"));
        QTest::qWait(600);
        shoot("flash_screen", dark);
        (void)UnsupportedPlatformDialog::show(fixture.navigator->currentPage(), [] {});
        // After 120 ms the dialog is caught while entering; the 780 ms below bring the total to
        // 900 ms for the settled picture.
        QTest::qWait(120);
        shoot("unsupported_platform_dialog_entering", dark);
        QTest::qWait(780);
        shoot("unsupported_platform_dialog_over_splash", dark);
        fixture.window.resize(700, 720);
        QTest::qWait(50);
        shoot("unsupported_platform_dialog_over_splash_phone", dark);
        // Popping the dialog uncovers the splash, still at the phone width.
        fixture.navigator->pop();
        QTest::qWait(50);
        shoot("flash_screen_phone", dark);
        fixture.window.resize(1280, 720);
        // The predicate accepts no route, so the whole stack is cleared before the next theme's
        // pass.
        fixture.navigator->pushNamedAndRemoveUntil(QStringLiteral("/login"), [](const QString &) { return false; });
    }
}

} // namespace
} // namespace oz::test
