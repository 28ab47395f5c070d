/*
 * Checks the application widget: its theme, the navigator on the start route, the keys it shares
 * through the provider container, where toasts appear and how a theme change fades. Each test sets
 * a static page factory, builds an App and resets the factory straight away. Theme mode and
 * platform brightness belong to the whole process, so the tests that change them put them back.
 * The fixture in the second half plays a platform switch by changing the brightness answer and
 * then the application palette.
 */
#include "app.h"
#include "components/toast/toast_manager.h"

#include "components/role_button.h"
#include "components/theme_cross_fade.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/root_key_providers.h"
#include "core/services/app_session.h"
#include "core/theme/app_theme.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Whatever the start route, a page with a main and a second button.
QWidget *buttonsPage(tk::Ref, const QString &, const std::any &)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new RoleButton(QStringLiteral("signIn"), QStringLiteral("Sign in"), ButtonRole::primary, ScreenTheme::current()));
    layout->addWidget(new RoleButton(QStringLiteral("cancel"), QStringLiteral("Cancel"), ButtonRole::outlined, ScreenTheme::current()));
    return page;
}

TEST(App, AppliesTheLightOrTheDarkThemeAndFollowsTheMode)
{
    FakeHost host;
    // The mode outlives a single test, so it is set here and not taken from whichever test ran
    // before.
    waitForTask(AppTheme::setMode(ThemeMode::light));
    tk::ProviderContainer container;
    App::setPageFactory(&buttonsPage);
    App app(container);
    // The start page is built inside the App constructor, so the factory is no longer needed for
    // it and must not reach the next test.
    App::setPageFactory({});
    app.resize(320, 160);

    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFFF8FAFC));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/light")).isEmpty());

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFF0B1120));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/dark")).isEmpty());
    waitForTask(AppTheme::setMode(ThemeMode::light));
}

TEST(App, BuildsItsNavigatorWithTheCurrentKeysOnTheStartRoute)
{
    FakeHost host;
    tk::ProviderContainer container;
    QStringList asked;
    const tk::ProviderContainer *builtIn = nullptr;
    // The lambda refers to locals of this test, one more reason to reset the factory before they
    // go out of scope.
    App::setPageFactory([&asked, &builtIn](tk::Ref ref, const QString &name, const std::any &) -> QWidget * {
        asked.append(name);
        builtIn = &ref.container();
        return new QWidget;
    });
    App app(container);
    App::setPageFactory({});

    EXPECT_EQ(asked, QStringList{AppSession::initialRoute()});
    EXPECT_EQ(builtIn, &container) << "pages are built with the Ref of the App's container";
    EXPECT_EQ(app.navigator().routeNames(), QStringList{AppSession::initialRoute()});
    // Code that holds only the container gets to the navigator through this key, so it must lead
    // to this very App.
    EXPECT_EQ(container.read(navigatorKeyProvider).navigator(), &app.navigator());
    EXPECT_EQ(app.messengerKey(), container.read(rootScaffoldMessengerKeyProvider));
}

TEST(App, BindsToastsToItsOwnNavigator)
{
    FakeHost host;
    tk::ProviderContainer container;
    App::setPageFactory([](tk::Ref, const QString &, const std::any &) { return new QWidget; });
    // Held by pointer so that the App can end in the middle of the test while the container lives
    // on.
    auto app = std::make_unique<App>(container);
    App::setPageFactory({});

    AppToast::info(QStringLiteral("Saved"));
    ASSERT_TRUE(ToastManager::instance().entry());
    EXPECT_TRUE(app->navigator().overlay()->contains(ToastManager::instance().entry()));
    // The toast manager is shared by the process. Without this, a toast left from here could be
    // taken for the second one below.
    ToastManager::instance().dismiss();

    app.reset();
    AppToast::info(QStringLiteral("After the session"));
    EXPECT_FALSE(ToastManager::instance().current()) << "no other navigator takes the toasts of a session that ended";
}

// Counts the application palette changes that reach the application object.
class ApplicationPaletteChanges final : public QObject
{
public:
    ApplicationPaletteChanges() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object is handed the events of other objects too, so the
        // copies sent to widgets have to be left out by looking at the receiver.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
            ++count;
        // False lets the event go on to its receiver; the filter only counts.
        return false;
    }
};

// An App on the buttons page with a platform whose brightness the test switches. A switch of
// the platform changes the application palette as a platform theme change does; the palette
// and the modes are put back afterwards.
class AppThemeFollowingTest : public testing::Test
{
protected:
    // The callback captures the fixture, so the destructor has to replace it before the fixture is
    // gone.
    AppThemeFollowingTest() { AppTheme::setPlatformBrightness([this] { return platformDark; }); }
    ~AppThemeFollowingTest() override
    {
        // The App goes first, so that putting back the palette and the mode no longer re-themes
        // it. The brightness callback is replaced last, while platformDark still exists for a
        // query made on the way.
        app.reset();
        QApplication::setPalette(m_platformPalette);
        waitForTask(AppTheme::setMode(ThemeMode::light));
        AppTheme::setPlatformBrightness([] { return false; });
    }

    void buildApp()
    {
        App::setPageFactory(&buttonsPage);
        app = std::make_unique<App>(container);
        App::setPageFactory({});
        app->resize(320, 160);
    }

    void switchPlatform(bool dark)
    {
        // Set before the palette, because the palette change is what makes the App look at the
        // brightness again; in the other order it would still get the old answer.
        platformDark = dark;
        QPalette palette = m_platformPalette;
        // Both colours differ from the window colours of the two themes, so an App showing the
        // platform's palette instead of its own would fail the checks.
        palette.setColor(QPalette::Window, dark ? QColor(0xFF202020) : QColor(0xFFF0F0F0));
        QApplication::setPalette(palette);
    }

    [[nodiscard]] QList<QWidget *> crossFadePictures() const
    {
        // The search covers all descendants by object name; an empty list means that no old look
        // lies over the App.
        return app->findChildren<QWidget *>(ThemeCrossFade::kPictureName);
    }

    FakeHost host;
    tk::ProviderContainer container;
    bool platformDark = false;
    // Declared after the container it is built on, so it is destroyed before it.
    std::unique_ptr<App> app;

private:
    // Read while the fixture is being constructed, before a test can switch anything.
    QPalette m_platformPalette = QApplication::palette();
};

TEST_F(AppThemeFollowingTest, APlatformSwitchRetonesInSystemModeOnly)
{
    struct Row {
        const char *name;
        ThemeMode mode;
        bool platformDarkBefore;
        bool darkAfter;
        int darkChanges;
    };
    // In system mode the result follows the platform's new brightness with one signal. In the
    // fixed modes the platform switches just the same, but neither the signal nor the colour may
    // change.
    const Row rows[] = {
        {"system_light_to_dark", ThemeMode::system, false, true, 1},
        {"system_dark_to_light", ThemeMode::system, true, false, 1},
        {"light_stays_light", ThemeMode::light, false, false, 0},
        {"dark_stays_dark", ThemeMode::dark, true, true, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        switchPlatform(row.platformDarkBefore);
        waitForTask(AppTheme::setMode(row.mode));
        buildApp();
        // Attached after the platform, the mode and the App are set up, so only the switch below
        // is counted.
        QSignalSpy darkChanges(&AppTheme::notifier(), &AppTheme::darkChanged);

        switchPlatform(!row.platformDarkBefore);

        EXPECT_EQ(darkChanges.count(), row.darkChanges);
        EXPECT_EQ(AppTheme::isDark(), row.darkAfter);
        EXPECT_EQ(app->palette().color(QPalette::Window), row.darkAfter ? QColor(0xFF0B1120) : QColor(0xFFF8FAFC));
        // Ends this App before the next row prepares its platform and mode, which it would
        // otherwise follow.
        app.reset();
    }
}

TEST_F(AppThemeFollowingTest, NothingIsObservedOnceTheAppIsGone)
{
    waitForTask(AppTheme::setMode(ThemeMode::system));
    buildApp();
    app.reset();
    QSignalSpy darkChanges(&AppTheme::notifier(), &AppTheme::darkChanged);

    switchPlatform(true);

    EXPECT_EQ(darkChanges.count(), 0);
    // The platform already answers dark here, so this shows that isDark() gives the last applied
    // result and does not ask the platform anew.
    EXPECT_FALSE(AppTheme::isDark());
}

TEST_F(AppThemeFollowingTest, ApplyingItsOwnThemeChangesNoApplicationPalette)
{
    waitForTask(AppTheme::setMode(ThemeMode::light));
    buildApp();
    app->show();
    // Installed after the App is built and shown, so changes made by that are not counted.
    const ApplicationPaletteChanges paletteChanges;
    QSignalSpy darkChanges(&AppTheme::notifier(), &AppTheme::darkChanged);

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    // A count of zero means something only after the pending events have been delivered.
    ASSERT_TRUE(runUntilIdle());

    EXPECT_EQ(paletteChanges.count, 0) << "re-theming must not look like a platform change";
    EXPECT_EQ(darkChanges.count(), 1);
}

TEST_F(AppThemeFollowingTest, AThemeChangeCrossFadesFromTheOldLook)
{
    waitForTask(AppTheme::setMode(ThemeMode::light));
    buildApp();
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    EXPECT_FALSE(snapshot(app.get(), QStringLiteral("app/theme_change_before")).isEmpty());

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    ASSERT_EQ(crossFadePictures().size(), 1) << "the old look lies over the new one";
    EXPECT_EQ(app->palette().color(QPalette::Window), QColor(0xFF0B1120)) << "the new theme is applied underneath";
    // The fade is told apart from other animations by its duration, then awaited until at least
    // half of it has run, when both looks are mixed in the snapshot.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        const auto fades = app->findChildren<QVariantAnimation *>();
        return std::any_of(fades.begin(), fades.end(), [](const QVariantAnimation *fade) {
            return fade->duration() == int(ThemeCrossFade::kDuration.count()) && fade->currentTime() >= fade->duration() / 2;
        });
    }, 5000)) << "the fade reaches its middle";
    EXPECT_FALSE(snapshot(app.get(), QStringLiteral("app/theme_change_during")).isEmpty());

    // Two quick changes must not stack their pictures: one is still expected afterwards, and the
    // App ends in dark mode.
    waitForTask(AppTheme::setMode(ThemeMode::light)); // a change during the fade
    waitForTask(AppTheme::setMode(ThemeMode::dark));
    EXPECT_EQ(crossFadePictures().size(), 1);

    EXPECT_TRUE(oz::test::waitUntil([this] { return crossFadePictures().isEmpty(); }, 3000));
    EXPECT_FALSE(snapshot(app.get(), QStringLiteral("app/theme_change_after")).isEmpty());
}

} // namespace
} // namespace oz::test
