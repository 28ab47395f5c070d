/*
 * Drives the static theme state through its stored mode, its platform brightness callback and
 * explicit refreshes, and checks the mode, the dark flag and the notifications that result. The
 * fixture answers preference calls through a fake host and lets a test switch the platform by a
 * plain bool. Since the theme state outlives each test, the tests set a starting mode before they
 * count anything, and the fixture puts the light mode back at the end.
 */
#include "core/theme/app_theme.h"

#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace oz::test {
namespace {

// Counts the re-tone events a widget receives.
class ThemeWatcher final : public QWidget
{
public:
    int themeChanges = 0;

protected:
    bool event(QEvent *event) override
    {
        // Counted and then passed on, so the widget still handles the event as usual. The type
        // comes from a function call, so it is compared with an if and not as a case label.
        if (event->type() == AppTheme::retoneEvent())
            ++themeChanges;
        return QWidget::event(event);
    }
};

class AppThemeTest : public testing::Test
{
protected:
    AppThemeTest()
    {
        // The callback reads the member at each call, so a test changes the platform by assigning
        // platformDark; the theme takes it up at its next refresh or mode change.
        AppTheme::setPlatformBrightness([this] { return platformDark; });
    }
    ~AppThemeTest() override
    {
        // The members are destroyed only after this body, so the host can still answer the write.
        // The callback is then replaced because the old one holds a pointer to this fixture.
        waitForTask(AppTheme::setMode(ThemeMode::light));
        AppTheme::setPlatformBrightness([] { return false; });
    }

    // Writes straight into the host's preferences, bypassing AppTheme, so load() has something to
    // find that setMode() did not put there.
    void storeMode(const char *name) { host.preferences()[AppTheme::kModeKey.toStdString()] = name; }

    FakeHost host;
    bool platformDark = false;
};

TEST_F(AppThemeTest, LoadReadsTheStoredModeByExactName)
{
    struct Row {
        const char *name;
        std::optional<const char *> stored;
        bool platformDark;
        ThemeMode mode;
        bool dark;
    };
    // The fixed modes are paired with the opposite platform, so a flag taken from the platform
    // would fail. For " dark" on a dark platform the flag is true either way, and only the mode
    // shows that the padded name was rejected.
    const Row rows[] = {
        {"light", "light", true, ThemeMode::light, false},
        {"dark", "dark", false, ThemeMode::dark, true},
        {"system_follows_a_dark_platform", "system", true, ThemeMode::system, true},
        {"missing_is_system", std::nullopt, false, ThemeMode::system, false},
        {"capitalised_is_system", "Dark", false, ThemeMode::system, false},
        {"padded_is_system", " dark", true, ThemeMode::system, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the row before stored, which the row without a stored value depends on.
        host.preferences().erase(AppTheme::kModeKey.toStdString());
        if (row.stored)
            storeMode(*row.stored);
        platformDark = row.platformDark;
        waitForTask(AppTheme::load());
        EXPECT_EQ(AppTheme::mode(), row.mode);
        EXPECT_EQ(AppTheme::isDark(), row.dark);
    }
}

TEST_F(AppThemeTest, SetModeStoresTheNameAndRetonesEveryWidgetOnlyWhenTheFlagChanges)
{
    waitForTask(AppTheme::setMode(ThemeMode::light));
    ThemeWatcher watcher;
    // Created after the switch to light, so only the two later mode changes are counted: two
    // signals against a single re-tone.
    QSignalSpy modes(&AppTheme::notifier(), &AppTheme::modeChanged);

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    EXPECT_EQ(host.preferences()[AppTheme::kModeKey.toStdString()], "dark");
    EXPECT_TRUE(AppTheme::isDark());
    EXPECT_EQ(watcher.themeChanges, 1);

    platformDark = true;
    waitForTask(AppTheme::setMode(ThemeMode::system)); // resolves dark again: nothing to re-tone
    EXPECT_EQ(host.preferences()[AppTheme::kModeKey.toStdString()], "system");
    EXPECT_TRUE(AppTheme::isDark());
    EXPECT_EQ(watcher.themeChanges, 1);
    EXPECT_EQ(modes.count(), 2);
}

TEST_F(AppThemeTest, InSystemModeAPlatformSwitchRetonesAndInFixedModesItDoesNot)
{
    waitForTask(AppTheme::setMode(ThemeMode::system));
    ThemeWatcher watcher;
    platformDark = true;
    AppTheme::refresh();
    EXPECT_TRUE(AppTheme::isDark());
    EXPECT_EQ(watcher.themeChanges, 1);

    // The flag is already dark through the platform, so fixing the mode to dark adds no re-tone
    // and the count stays at 1.
    waitForTask(AppTheme::setMode(ThemeMode::dark));
    platformDark = false;
    AppTheme::refresh();
    EXPECT_TRUE(AppTheme::isDark());
    EXPECT_EQ(watcher.themeChanges, 1);
}

TEST_F(AppThemeTest, AFlipIsAnnouncedWhileTheOldFlagStillHolds)
{
    waitForTask(AppTheme::setMode(ThemeMode::light));
    std::vector<std::pair<bool, bool>> announced; // (coming flag, flag at the time)
    // The lambda refers to a local vector while the notifier outlives the test, so the connection
    // is cut by hand.
    const QMetaObject::Connection connection = QObject::connect(
        &AppTheme::notifier(), &AppTheme::darkAboutToChange,
        [&announced](bool dark) { announced.emplace_back(dark, AppTheme::isDark()); });

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    AppTheme::refresh(); // no flip: no announcement
    waitForTask(AppTheme::setMode(ThemeMode::light));
    QObject::disconnect(connection);

    EXPECT_EQ(announced, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

} // namespace
} // namespace oz::test
