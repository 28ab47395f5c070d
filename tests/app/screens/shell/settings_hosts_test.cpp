// The settings page where the shell hosts it: the desktop's "settings" view and the phone More
// page's "Settings" row.
#include "tests/app/screens/shell/admin_shell_fixture.h"

#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "screens/settings/settings_nav.h"
#include "screens/shell/sidebar/manage_menu.h"
#include "tests/support/wait_for.h"

#include <QImage>

namespace oz::test {
namespace {

// The point is in the widget's own coordinates and uses integer division: a 240 by 40 widget is
// pressed at (80, 20).
void clickAt(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 3, widget->height() / 2));
}

// The shown widgets of `screen` that would not paint: their updates are off.
QStringList frozenWidgets(QWidget *screen)
{
    // The search goes through all levels below the screen but leaves out the screen itself. Qt
    // passes disabled updates down to children, so one frozen container can bring its shown
    // descendants into the list with it.
    QStringList frozen;
    for (QWidget *widget : screen->findChildren<QWidget *>())
        if (widget->isVisibleTo(screen) && !widget->updatesEnabled())
            frozen.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName());
    return frozen;
}

// Compares the pixels with the top-left one and stops at the first difference. The picture must
// not be empty, because pixel (0, 0) is read before either loop checks a size.
bool isOneColour(const QImage &picture)
{
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first)
                return false;
    return true;
}

// Every workspace view, opened from the window's Go menu at the desktop's width, ends its
// cross-fade painted: nothing shown in it has its updates left off.
TEST_F(AdminShellTest, EveryWorkspaceViewPaintsOnceItsFadeEnds)
{
    // Scripted before open(), so the answer is in place for whatever the shell requests while it
    // opens.
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(1280, 720);
    // Counts down from planning's value to 0. A view with a higher value than planning would not
    // be visited here.
    for (int index = static_cast<int>(AdminView::planning); index >= 0; --index) {
        const QString view = adminViewName(static_cast<AdminView>(index));
        SCOPED_TRACE(view.toStdString());
        ASSERT_TRUE(shell->showWorkspaceView(view));
        // The end of the fade is recognised by the curtain's absence under this object name. If
        // that name changed, the wait would succeed at once and the checks below could run in
        // mid-fade.
        ASSERT_TRUE(oz::test::waitUntil([shell] { return !shell->workspace()->findChild<QWidget *>(QStringLiteral("crossFadeCurtain")); }, 3000));
        QWidget *screen = shell->workspace()->currentScreen();
        ASSERT_TRUE(screen && screen->isVisible());
        const QStringList frozen = frozenWidgets(screen);
        // A non-fatal check, so one frozen view is reported with its widgets and the loop still
        // goes on to the remaining views.
        EXPECT_TRUE(frozen.isEmpty()) << frozen.join(QStringLiteral(", ")).toStdString();
    }
}

// Settings, met from the flyout: its column is shown and painted, the page below the top bar
// not left one flat colour.
TEST_F(AdminShellTest, SettingsChosenFromTheFlyoutShowsItsColumn)
{
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(1280, 720);
    auto *manage = shell->sidebar()->findChild<ManageMenu *>();
    ASSERT_TRUE(manage);
    clickAt(manage);
    ASSERT_TRUE(manage->isOpen());
    // The flyout's rows share one object name, so the accessible name tells them apart. The
    // pointer stays null when no row matches, which the assertion below catches before the click.
    QWidget *settingsRow = nullptr;
    for (QWidget *row : manage->flyout()->findChildren<QWidget *>(QStringLiteral("manageFlyoutRow")))
        if (row->accessibleName() == "Settings")
            settingsRow = row;
    ASSERT_TRUE(settingsRow);
    clickAt(settingsRow);
    ASSERT_TRUE(oz::test::waitUntil([shell] { return !shell->workspace()->findChild<QWidget *>(QStringLiteral("crossFadeCurtain")); }, 3000));
    auto *page = dynamic_cast<settings::SettingsPage *>(shell->workspace()->currentScreen());
    ASSERT_TRUE(page);
    auto *column = page->findChild<QWidget *>(QStringLiteral("settingsDesktop"));
    ASSERT_TRUE(column);
    EXPECT_TRUE(column->isVisible());
    EXPECT_TRUE(column->updatesEnabled());
    // nav() is tested first because the later operands dereference it.
    EXPECT_TRUE(page->nav() && page->nav()->isVisible() && page->nav()->updatesEnabled());
    // grab() takes a rectangle in the window's coordinates, so the page's origin is mapped into
    // the window first and then joined with the page's own size.
    EXPECT_FALSE(isOneColour(fixture.window.grab(QRect(page->mapTo(&fixture.window, QPoint()), page->size())).toImage()));
}

TEST_F(AdminShellTest, TheSettingsViewShowsTheSettingsPage)
{
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    shell->onViewChanged(AdminView::settings);
    auto *page = dynamic_cast<settings::SettingsPage *>(shell->workspace()->currentScreen());
    ASSERT_TRUE(page);
    // The navigation may not exist directly after the view changes, so the layout is judged only
    // once it does.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->nav() != nullptr; }, 2000));
    EXPECT_FALSE(page->showsPhoneList());
}

TEST_F(AdminShellTest, TheMorePagesSettingsRowPushesTheSettingsList)
{
    server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(404, R"({"message":"none"})"));
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    // The tab selected here and the page searched below must keep the same index, 3.
    shell->selectPhoneTab(3);
    MobileListRow *settingsRow = nullptr;
    for (MobileListRow *row : shell->phoneLayout()->tabShell()->page(3)->findChildren<MobileListRow *>())
        if (row->item().label == "Settings")
            settingsRow = row;
    ASSERT_TRUE(settingsRow);
    settingsRow->click();
    auto *pushed = qobject_cast<MobilePushedPage *>(fixture.navigator->currentPage());
    ASSERT_TRUE(pushed);
    // Searching inside the pushed page proves that the settings belong to it and not to the
    // workspace.
    auto *page = pushed->findChild<settings::SettingsPage *>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(oz::test::waitUntil([page] { return page->showsPhoneList(); }, 2000));
}

} // namespace
} // namespace oz::test
