/*
 * Clicks through the notification and preference sections over a fake host and checks a choice in
 * three places: on the control, in the host's preference store under its key, and in a section
 * opened afterwards. Loading and storing finish later than the call that starts them, so the tests
 * wait for a section to be loaded or a value to arrive before relying on it. The theme mode is
 * shared by the whole process, so the fixture notes it at the start and puts it back at the end.
 * The snapshots repeat both sections in each look, at a desktop and a phone size.
 */
#include "core/theme/app_theme.h"
#include "providers/settings_device_provider.h"
#include "screens/settings/notifications_section.h"
#include "screens/settings/preferences_section.h"
#include "screens/settings/segmented.h"
#include "screens/settings/toggle_row.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/settings/settings_section_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

using settings::NotificationsSection;
using settings::PreferencesSection;
using settings::Segmented;
using settings::ToggleRow;

// The two sections whose choices live on this device, over the fake host's preference store.
class DeviceSectionsTest : public SettingsSectionTest
{
protected:
    // Runs before the base class's members are destroyed, so the host is still there while the
    // mode is set back.
    ~DeviceSectionsTest() override { waitForTask(AppTheme::setMode(initialMode)); }

    // The host's own store, not a copy: tests use it both to plant values and to read what was
    // written.
    tk::Json &stored() { return fixture.transport.host.preferences(); }
    static void click(ToggleRow *row) { QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center()); }
    static void choose(Segmented *control, int segment)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->segmentRect(segment).center());
    }
    [[nodiscard]] bool storedAs(const std::string &key, const tk::Json &value)
    {
        // The write may not have arrived yet, so the key is looked for before its value is
        // compared.
        return oz::test::waitUntil([&] { return stored().contains(key) && stored()[key] == value; });
    }
    NotificationsSection *openAlerts(NotificationPrefs &prefs, bool compact = false)
    {
        return show(new NotificationsSection(prefs, compact, ScreenTheme::current()));
    }
    // Wired to the holder as the settings page wires it.
    PreferencesSection *openPreferences(bool compact = false)
    {
        const tk::Ref ref = fixture.container.ref();
        // A choice travels from the control to the notifier, and comes back through the watch
        // below, which renders the views the provider now holds.
        auto *section = new PreferencesSection(
            [ref](DefaultView view, QString value) { ref.notifier(defaultViewsProvider).choose(view, std::move(value)); }, compact,
            ScreenTheme::current());
        ref.watch(defaultViewsProvider, section, [section](const DefaultViews &views) { section->render(views); });
        return show(section);
    }
    static bool defaultsRead(const PreferencesSection &section)
    {
        // The controls have no current value until the stored defaults are read, so both must have
        // one.
        return oz::test::waitUntil([&] { return section.tasksControl()->current() && section.projectsControl()->current(); });
    }

    // Read while the fixture is built, before a test changes the mode.
    ThemeMode initialMode = AppTheme::mode();
};

// The alert's row of the section, found as its name says.
ToggleRow *alertRow(const NotificationsSection *section, NotificationTopic topic)
{
    // Rows are told apart by object name, alert_ followed by the topic's name.
    auto *row = section->findChild<ToggleRow *>(QStringLiteral("alert_") + name(topic));
    EXPECT_NE(row, nullptr) << name(topic).toStdString();
    return row;
}

TEST_F(DeviceSectionsTest, EveryAlertStartsOnAndAChangeShowsAtOnceIsStoredAndHoldsOnTheNextRun)
{
    NotificationPrefs prefs;
    NotificationsSection *section = openAlerts(prefs);
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->isLoaded(); }));
    for (NotificationTopic topic : kNotificationTopics)
        EXPECT_TRUE(alertRow(section, topic)->value()) << name(topic).toStdString();

    click(alertRow(section, NotificationTopic::teamUpdates));
    // Checked without waiting: the switch must not depend on the write being finished.
    EXPECT_FALSE(alertRow(section, NotificationTopic::teamUpdates)->value()) << "at once";
    ASSERT_TRUE(storedAs("ozmira.notifications.teamUpdates", false));
    // Just the changed alert is written; one with no stored value counts as on.
    EXPECT_FALSE(stored().contains("ozmira.notifications.taskUpdates"));

    // A fresh holder has to read the store again, as after a restart.
    NotificationPrefs nextRun;
    NotificationsSection *reopened = openAlerts(nextRun);
    ASSERT_TRUE(oz::test::waitUntil([reopened] { return reopened->isLoaded(); }));
    EXPECT_FALSE(alertRow(reopened, NotificationTopic::teamUpdates)->value());
    EXPECT_TRUE(alertRow(reopened, NotificationTopic::taskUpdates)->value());
}

TEST_F(DeviceSectionsTest, TheThemeAppliesAndFollowsTheModeAndTheDefaultViewsAreStoredAsChosen)
{
    // Sets a known start, since the mode may be anything when the test begins.
    waitForTask(AppTheme::setMode(ThemeMode::system));
    PreferencesSection *section = openPreferences();
    EXPECT_EQ(section->themeControl()->current(), "system");
    ASSERT_TRUE(defaultsRead(*section));
    EXPECT_EQ(section->tasksControl()->current(), "list");
    EXPECT_EQ(section->projectsControl()->current(), "list");

    // Segments count from 0, so 2 is board here, 1 is grid for the projects and 2 is dark for the
    // theme.
    choose(section->tasksControl(), 2);
    EXPECT_TRUE(oz::test::waitUntil([section] { return section->tasksControl()->current() == QStringLiteral("board"); }));
    EXPECT_TRUE(storedAs("ozmira.task_list.view_mode", "board"));
    choose(section->projectsControl(), 1);
    EXPECT_TRUE(storedAs("ozmira.projects.view_mode", "grid"));

    choose(section->themeControl(), 2);
    ASSERT_TRUE(storedAs("ozmira.theme_mode", "dark"));
    EXPECT_EQ(AppTheme::mode(), ThemeMode::dark);
    EXPECT_TRUE(AppTheme::isDark()) << "the dark look applies";
    // Set past the section, to show that its control follows the mode and not just its own clicks.
    waitForTask(AppTheme::setMode(ThemeMode::light));
    EXPECT_EQ(section->themeControl()->current(), "light") << "a mode changed elsewhere";

    PreferencesSection *reopened = openPreferences();
    ASSERT_TRUE(defaultsRead(*reopened));
    EXPECT_EQ(reopened->tasksControl()->current(), "board");
    EXPECT_EQ(reopened->projectsControl()->current(), "grid");
}

TEST_F(DeviceSectionsTest, AStoredViewNoOptionNamesRaisesNoSegmentAndAChoiceStillWorks)
{
    // Planted before the section opens, so it is there when the defaults are read. The unknown
    // value is kept as it is, not replaced by list.
    stored()["ozmira.task_list.view_mode"] = "kanban";
    PreferencesSection *section = openPreferences();
    ASSERT_TRUE(defaultsRead(*section));
    EXPECT_EQ(section->tasksControl()->current(), "kanban");
    choose(section->tasksControl(), 0);
    EXPECT_TRUE(storedAs("ozmira.task_list.view_mode", "list"));
}

class DeviceSectionSnapshots : public DeviceSectionsTest, public testing::WithParamInterface<bool>
{
protected:
    // Set after the base has noted the initial mode and undone before the base restores it.
    PlatformLookScope look{GetParam()};
};

TEST_P(DeviceSectionSnapshots, NotificationsAndPreferences)
{
    const QString tone = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
    // One alert is off, so the picture shows both states of a switch.
    stored()["ozmira.notifications.clientUpdates"] = false;
    // With the limit at 700, the width of 1280 gives the wide form and 390 the compact one.
    for (const auto &[width, height, form] : {std::tuple{1280, 720, "desktop"}, std::tuple{390, 844, "compact"}}) {
        resize(width, height);
        NotificationPrefs prefs;
        NotificationsSection *alerts = openAlerts(prefs, width <= 700);
        ASSERT_TRUE(oz::test::waitUntil([alerts] { return alerts->isLoaded(); }));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/notifications_%1_%2").arg(form, tone)).isEmpty());
        PreferencesSection *preferences = openPreferences(width <= 700);
        ASSERT_TRUE(defaultsRead(*preferences));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/preferences_%1_%2").arg(form, tone)).isEmpty());
        fixture.navigator->popUntilFirst();
        // Deletes the popped sections now, while the prefs of this pass still exist, and leaves
        // the next size a clean page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, DeviceSectionSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
