/*
 * Photographs the sign-in page, the splash and the unsupported-platform dialog in light and dark
 * and at several window widths, and checks the layout and texts that go with each picture. The
 * theme follows a global flag through a brightness function installed by the fixture, so a test
 * switches themes by setting the flag and refreshing. Each picture is taken only after the resize,
 * layout or animation before it has settled, which makes the order of waits and shots matter. The
 * rounds of a loop share one window and navigator, so each has to leave them fit for the next.
 */
#include "components/lottie_view.h"
#include "components/stagger_part.h"
#include "components/unsupported_platform/unsupported_platform_dialog.h"
#include "core/args/route_names.h"
#include "core/theme/app_theme.h"
#include "screens/sign_in/background/login_background.h"
#include "screens/sign_in/flash_screen_view.h"
#include "screens/sign_in/loading_caption.h"
#include "screens/sign_in/login_form_card.h"
#include "screens/sign_in/login_screen.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The platform's brightness, switched by the test; the theme mode stays "system".
bool g_platformDark = false;

// A missing label gives an empty string, so the comparison in the test fails instead of a null
// pointer being followed.
QString textOf(const QWidget *parent, const char *objectName)
{
    const auto *label = parent->findChild<QLabel *>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

// Swaps the theme's brightness source for the test's flag and puts a palette-based one in place
// afterwards. That source is global state, so it would otherwise reach tests that run later.
class ScreenSnapshots : public testing::Test
{
protected:
    ScreenSnapshots()
    {
        // The function reads the flag at each call, so later switches need no new installation.
        AppTheme::setPlatformBrightness([] { return g_platformDark; });
        setPlatformDark(false);
    }
    // The body runs before the members are destroyed, so the window still exists while the theme
    // is refreshed back.
    ~ScreenSnapshots() override
    {
        setPlatformDark(false);
        // A window colour with a lightness below 128, the middle of the 0 to 255 scale, counts as
        // dark.
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
        AppTheme::refresh();
    }

    static void setPlatformDark(bool dark)
    {
        // The flag changes before the refresh, which would otherwise pick up the old brightness.
        g_platformDark = dark;
        AppTheme::refresh();
        QCoreApplication::processEvents(); // the repaint the refresh asked for
    }

    void resizeWindow(int width)
    {
        fixture.window.resize(width, 720);
        // The navigator takes the window's new width through the event loop, so a picture or a
        // geometry check made at once could still see the old one.
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }));
    }

    // Writes the window and returns the picture, which shows the whole window.
    QImage shoot(const char *name, bool dark)
    {
        // The theme becomes the suffix: "login_screen" in the dark round is written as
        // "app_screens/login_screen_dark".
        const QString file = QStringLiteral("app_screens/%1_%2").arg(QString::fromLatin1(name), dark ? "dark" : "light");
        const QString written = snapshot(&fixture.window, file);
        EXPECT_FALSE(written.isEmpty()) << name;
        const QImage picture(written);
        // The picture is in device pixels: at a ratio of 2, a window of 1280 by 720 gives 2560 by
        // 1440. A file that could not be read gives an empty size and fails here too.
        EXPECT_EQ(picture.size(), fixture.window.size() * fixture.window.devicePixelRatio()) << name;
        return picture;
    }

    // The sign-in screen once its backdrop's entrance has ended: what a user sees at rest.
    LoginScreen *openSignIn()
    {
        // The predicate keeps no earlier route, so the page is a new one and its backdrop plays
        // the entrance from the start.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kLogin, [](const QString &) { return false; });
        auto *screen = qobject_cast<LoginScreen *>(fixture.navigator->currentPage());
        EXPECT_TRUE(screen);
        if (!screen)
            return nullptr;
        const auto *background = screen->findChild<LoginBackground *>();
        EXPECT_TRUE(background);
        EXPECT_TRUE(oz::test::waitUntil([background] {
            // A narrow scene is done when its entry reaches 1; a wide one must also have its
            // caption fully faded in.
            const LoginBackgroundScene scene = background->scene();
            return scene.entry >= 1.0 && (!scene.wide || scene.captionOpacity >= 1.0);
        }, 5000)) << "the entrance ends";
        return screen;
    }

    ScreenFlowFixture fixture;
};

TEST_F(ScreenSnapshots, SignInScreenInBothThemesAndAtPhoneWidth)
{
    // Empty in the light round, which runs first and stores its corner; the dark round then has a
    // colour to compare with.
    std::optional<QRgb> lightCorner;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setPlatformDark(dark);
        resizeWindow(1280);
        LoginScreen *screen = openSignIn();
        ASSERT_TRUE(screen);
        LoginFormCard *form = screen->form();
        // The mode and the loading state are set outright, so each round starts from the same
        // form.
        form->setSigningIn(true);
        form->setLoading(false);
        const QImage signIn = shoot("login_screen", dark);
        EXPECT_EQ(textOf(form, "title"), "Welcome back");
        EXPECT_EQ(form->findChild<QAbstractButton *>(QStringLiteral("submitButton"))->text(), "Log in");
        EXPECT_EQ(screen->formBox(), QRect(0, 0, 640, 720)) << "the card sits in the left half";
        // Centres are compared in the page's coordinates, so the check holds whatever width the
        // card has.
        EXPECT_EQ(form->mapTo(screen, form->rect().center()).x(), screen->formBox().center().x());
        const QRgb corner = signIn.pixel(1, 1);
        if (lightCorner) {
            EXPECT_NE(corner, *lightCorner) << "the dark backdrop differs from the light one";
        }
        lightCorner = corner;

        // Measured with the sign-in fields alone, as the yardstick for the registration fields
        // below.
        const int fieldHeight = form->findChild<QLineEdit *>(QStringLiteral("emailField"))->height();
        form->setSigningIn(false);
        // The card is laid out again for its four fields before it is pictured.
        ASSERT_TRUE(runUntilIdle());
        shoot("login_screen_register", dark);
        EXPECT_EQ(textOf(form, "title"), "Create your account");
        EXPECT_TRUE(form->findChild<QLineEdit *>(QStringLiteral("nameField"))->isVisible());
        EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("nameField"))->height(), fieldHeight)
            << "the added fields take the room the others have, none squeezed";
        EXPECT_TRUE(form->findChild<QLineEdit *>(QStringLiteral("confirmationField"))->isVisible());

        form->setLoading(true);
        // The loader takes the button's place once the card is laid out again; its caption fades in.
        ASSERT_TRUE(runUntilIdle());
        ASSERT_TRUE(waitForAnimationsToEnd(*form));
        const auto *caption = form->findChild<LoadingCaption *>();
        ASSERT_TRUE(caption);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_EQ(caption->text(), "Please wait");
        EXPECT_TRUE(form->findChild<LottieView *>()->isPlaying());
        EXPECT_FALSE(form->findChild<QAbstractButton *>(QStringLiteral("submitButton"))->isVisible());
        shoot("login_screen_loading", dark);
        EXPECT_FALSE(form->findChild<QLineEdit *>(QStringLiteral("emailField"))->isEnabled()) << "the form is locked";
        // Unlocked again before the narrow pictures, which show the registration form ready for
        // input.
        form->setLoading(false);

        // At 700 the page is too narrow to be split, so the box goes from its half of 640 to the
        // full width.
        resizeWindow(700);
        shoot("login_screen_phone", dark);
        EXPECT_EQ(screen->formBox(), QRect(0, 0, 700, 720)) << "the card takes the whole narrow page";
        EXPECT_LE(form->width(), 700);

        resizeWindow(390);
        shoot("login_screen_narrow", dark);
        EXPECT_EQ(screen->formBox(), QRect(0, 0, 390, 720)) << "a phone's width";
        EXPECT_LE(form->width(), 390);
    }
}

// The page stays open through both switches, so the changed style sheet shows that a live label is
// restyled. Switching back must restore the exact light text.
TEST_F(ScreenSnapshots, ARunningScreenTakesTheNewColoursWhenThePlatformTurnsDark)
{
    fixture.navigator->pushNamed(routes::kLogin);
    auto *screen = qobject_cast<LoginScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(screen);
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
        SCOPED_TRACE(dark ? "dark" : "light");
        setPlatformDark(dark);
        resizeWindow(1280);
        // The splash's face without its session check, which would move on by itself.
        auto *splash = new FlashScreenView(ScreenTheme::current());
        fixture.navigator->push(splash, routes::kSplash);
        ASSERT_TRUE(oz::test::waitUntil([splash] { return splash->animation()->isPlaying(); })) << "the loader runs";
        shoot("flash_screen", dark);
        EXPECT_EQ(textOf(splash, "brandWord"), "quenmar");
        EXPECT_EQ(textOf(splash, "tagline"), "Streamlining Large-Format Printing.");

        (void)UnsupportedPlatformDialog::show(fixture.navigator->currentPage(), [] {});
        // The last one: the dialog of the round before may still wait for its deletion.
        const auto dialogs = fixture.navigator->overlay()->findChildren<UnsupportedPlatformDialog *>();
        ASSERT_FALSE(dialogs.isEmpty());
        // Children are listed in the order they were added, so the newest dialog comes last.
        UnsupportedPlatformDialog *dialog = dialogs.last();
        // The graphics effect is present only while the dialog enters, so this shot has to come
        // before the wait for its end.
        ASSERT_TRUE(dialog->graphicsEffect()) << "it enters";
        shoot("unsupported_platform_dialog_entering", dark);
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return !dialog->graphicsEffect() && dialog->entranceStarted(); }, 3000))
            << "the entrance ends";
        ASSERT_TRUE(waitForAnimationsToEnd(*dialog)) << "every part has entered";
        for (const StaggerPart *part : dialog->findChildren<StaggerPart *>())
            EXPECT_DOUBLE_EQ(part->opacity(), 1);
        shoot("unsupported_platform_dialog_over_splash", dark);
        EXPECT_EQ(textOf(dialog, "title"), dialog->title());
        EXPECT_TRUE(dialog->findChild<QAbstractButton *>(QStringLiteral("signOutButton"))->isVisible());
        // The widget is wider than its card by one shadow margin on each side, hence the margin
        // counted twice.
        EXPECT_LE(dialog->width(), UnsupportedPlatformDialog::kMaxCardWidth + 2 * UnsupportedPlatformDialog::kShadowMargin);

        resizeWindow(700);
        shoot("unsupported_platform_dialog_over_splash_phone", dark);
        EXPECT_LE(dialog->width(), 700) << "the dialog fits a phone-wide window";
        resizeWindow(390);
        ASSERT_TRUE(runUntilIdle());
        shoot("unsupported_platform_dialog_over_splash_narrow", dark);
        // The dialog's geometry includes the room for its shadow, so that is taken off to get the
        // visible card.
        const QRect card = dialog->geometry().marginsRemoved(
            QMargins(UnsupportedPlatformDialog::kShadowMargin, UnsupportedPlatformDialog::kShadowMargin,
                     UnsupportedPlatformDialog::kShadowMargin, UnsupportedPlatformDialog::kShadowMargin));
        EXPECT_EQ(card.left(), 24) << "the card keeps 24 points from the window's sides, its shadow room past them";
        // QRect's right edge is its last pixel inside, hence the extra 1: the card runs from 24 to
        // 365 and is 342 wide.
        EXPECT_EQ(card.right(), 390 - 24 - 1);
        // Widened again so that the splash picture after the dialog closes is taken at 700, not
        // 390.
        resizeWindow(700);
        fixture.navigator->pop();
        // The route may outlast the pop for a moment, and a shot taken then could still show the
        // dialog.
        ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->routeNames().contains("unsupportedPlatformDialog"); }));
        shoot("flash_screen_phone", dark);
        // Clears the splash away, so the next round pushes its own onto a fresh stack.
        fixture.navigator->pushNamedAndRemoveUntil(routes::kLogin, [](const QString &) { return false; });
    }
}

} // namespace
} // namespace oz::test
