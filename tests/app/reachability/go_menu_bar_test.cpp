// Each entry of the menu bar's "Go" menu, clicked, shows its screen; the menu follows the role,
// the width and the shell's selected project.
#include "tests/app/reachability/app_window_fixture.h"

#include "core/models/current_user.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/desktop_project_overview_screen.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/admin_top_bar.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/workspace_switcher.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// One row of the table below: a menu entry and what a click on it must bring up.
struct EntryCase {
    const char *label;
    const char *screen; // the object name of what it shows
    // Rows that leave this out run with no project selected, which also shows that those entries
    // are enabled without one.
    bool needsProject = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing row
// instead of the struct's raw bytes.
void PrintTo(const EntryCase &row, std::ostream *out)
{
    *out << row.label;
}

class GoMenuBarTest : public testing::Test
{
protected:
    // Signs in before opening, so the window is built with the user and token already there. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value; the
    // result is null when the home is not the shell, so callers assert on it before going on.
    AdminDesktopDashboardScreen *openShell(const QString &role = QStringLiteral("admin"))
    {
        window.signIn(role);
        window.open(QStringLiteral("/home"));
        auto *shell = qobject_cast<AdminDesktopDashboardScreen *>(window.navigator().currentPage());
        EXPECT_TRUE(shell);
        // The organization's projects are in: a project can be chosen.
        if (shell) {
            // Both conditions count: loading must be over, and the sidebar must hold the fixture's
            // two projects, or a selection by id could come before the project is known.
            EXPECT_TRUE(oz::test::waitUntil([shell] { return !shell->state().loading && shell->sidebar()->inputs().projects.size() == 2; }));
        }
        return shell;
    }

    AppWindowFixture window;
};

class GoMenuEntry : public GoMenuBarTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(GoMenuEntry, OpensItsScreenWhenClicked)
{
    const EntryCase &row = GetParam();
    AdminDesktopDashboardScreen *shell = openShell();
    ASSERT_TRUE(shell);
    // The selection has to come before the click, since these entries are greyed without a project
    // and clickGo would return false.
    if (row.needsProject)
        shell->onProjectSelected(QStringLiteral("p2"));
    ASSERT_TRUE(window.clickGo(QString::fromLatin1(row.label)));
    EXPECT_TRUE(window.waitForShown(QString::fromLatin1(row.screen))) << "shown: " << window.shownName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    GoMenuBar, GoMenuEntry,
    testing::Values(EntryCase{"Inbox", "inboxView"}, EntryCase{"Planning Chart", "desktopProjectOverviewScreen"},
                    EntryCase{"Project Details", "projectDetailsScreen", true},
                    EntryCase{"Add Progress", "addProjectProgressScreen", true},
                    EntryCase{"Admin Dashboard", "adminDashboardScreen"},
                    EntryCase{"Production Dashboard", "productionDashboardScreen"},
                    EntryCase{"Design Board", "designDashboardScreen"},
                    EntryCase{"Delivery Dashboard", "deliveryDashboardScreen"},
                    EntryCase{"Production Report", "productionReportsScreen"},
                    EntryCase{"Project Report", "projectReportsScreen"}),
    [](const testing::TestParamInfo<EntryCase> &info) {
        // GoogleTest names can't contain spaces, so "Planning Chart" becomes PlanningChart. Labels
        // must stay distinct once their spaces are gone, because duplicate names are refused.
        QString name = QString::fromLatin1(info.param.label);
        return name.remove(QLatin1Char(' ')).toStdString();
    });

TEST_F(GoMenuBarTest, ThePlanningChartFollowsTheProjectChosenInTheShell)
{
    AdminDesktopDashboardScreen *shell = openShell();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(window.clickGo(QStringLiteral("Planning Chart")));
    ASSERT_TRUE(window.waitForShown(QStringLiteral("desktopProjectOverviewScreen")));
    // The pointer is kept so that the screen shown after the selection can be compared with this
    // very object. Its text is checked first in the state without a project, which makes the later
    // change of text meaningful.
    auto *chart = qobject_cast<DesktopProjectOverviewScreen *>(shell->workspace()->currentScreen());
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->shownTexts().contains(QStringLiteral("Select a project to view operational intelligence insights.")));

    shell->onProjectSelected(QStringLiteral("p1"));
    EXPECT_EQ(shell->workspace()->currentScreen(), chart) << "handed the project, not built again";
    EXPECT_EQ(shell->state().currentView, AdminView::planning);
    EXPECT_TRUE(chart->shownTexts().contains(QStringLiteral("Shop front windows for the high street branch"))) << chart->shownTexts().join(" | ").toStdString();
    EXPECT_EQ(shell->topBar()->findChild<QLabel *>(QStringLiteral("breadcrumbTitle"))->text(), "Planning Chart");
    // A snapshot taken during the fade would catch a half-blended frame and differ from run to
    // run.
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*shell)) << "the views' fade is over";
    snapshot(window.app.get(), QStringLiteral("reachability/planning_chart"));
}

// Tries the same page by click and by key without a project, then by key with one. The menu entry
// and the shortcut are separate ways in, and each has to respect the selection.
TEST_F(GoMenuBarTest, AProjectsPagesWaitForAProjectToBeChosen)
{
    AdminDesktopDashboardScreen *shell = openShell();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(window.clickGo(QStringLiteral("Project Details"))) << "greyed while no project is selected";
    // Closed, the menu leaves its keys to the entries, which check the selection themselves.
    QTest::keyClick(window.app.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // There is no event to wait for when nothing should happen. Running the queue gives a wrongly
    // pushed page its chance to appear, and depth 1 then shows that only the home is there.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.navigator().depth(), 1);

    shell->onProjectSelected(QStringLiteral("p1"));
    EXPECT_TRUE(window.goEntry(QStringLiteral("Project Details"))->isEnabled());
    QTest::keyClick(window.app.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window.waitForShown(QStringLiteral("projectDetailsScreen")));
}

TEST_F(GoMenuBarTest, ListsTheRolesScreensWithTheirKeys)
{
    ASSERT_TRUE(openShell());
    QMenu *go = window.menuBar().goMenu();
    // Opened by hand because clickGo closes the menu again, while the list, the palette and both
    // snapshots here are taken from the open menu.
    QTest::mouseClick(&window.menuBar(), Qt::LeftButton, {}, window.menuBar().actionGeometry(go->menuAction()).center());
    ASSERT_TRUE(oz::test::waitUntil([go] { return go->isVisible(); }));
    QStringList shown;
    for (const QAction *action : go->actions())
        shown.append(action->text() + QLatin1Char(' ') + action->shortcut().toString());
    // The full list is compared, so a missing, extra or reordered entry fails as well as a changed
    // key. QKeySequence::toString gives the portable form by default, so the modifiers read the
    // same on each platform.
    EXPECT_EQ(shown, (QStringList{"Inbox Ctrl+Shift+I", "Planning Chart Ctrl+Shift+L", "Project Details Ctrl+Shift+O",
                                  "Add Progress Ctrl+Shift+G", "Admin Dashboard Ctrl+Shift+A", "Production Dashboard Ctrl+Shift+P",
                                  "Design Board Ctrl+Shift+B", "Delivery Dashboard Ctrl+Shift+D", "Production Report Ctrl+Shift+R",
                                  "Project Report Ctrl+Shift+J"}));
    EXPECT_FALSE(window.goEntry(QStringLiteral("Project Details"))->isEnabled()) << "no project chosen yet";
    snapshot(go, QStringLiteral("reachability/go_menu_admin"));
    {
        // The dark look lasts as long as this object, so the colour check and the dark snapshot
        // have to stay inside the block.
        const PlatformLookScope dark(true);
        EXPECT_EQ(go->palette().color(QPalette::Disabled, QPalette::WindowText), ScreenTheme::current()(colours::kInkFaint))
            << "a greyed entry greys in the dark look too";
        snapshot(go, QStringLiteral("reachability/go_menu_admin_dark"));
    }
    go->hide();
}

// Destroys the window while its popup is still open. There is no expectation after the reset: the
// test passes if the teardown, and the events still queued when it ends, run without a crash. The
// menu pointer must not be used once the window is gone.
TEST_F(GoMenuBarTest, TheWindowGoesWithItsMenuOpen)
{
    ASSERT_TRUE(openShell());
    QMenu *go = window.menuBar().goMenu();
    QTest::mouseClick(&window.menuBar(), Qt::LeftButton, {}, window.menuBar().actionGeometry(go->menuAction()).center());
    ASSERT_TRUE(oz::test::waitUntil([go] { return go->isVisible(); }));
    window.app.reset();
    QCoreApplication::processEvents();
}

TEST_F(GoMenuBarTest, EachEntryHasItsKey)
{
    ASSERT_TRUE(openShell());
    QTest::keyClick(window.app.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(window.waitForShown(QStringLiteral("adminDashboardScreen")));
    // Pressed while the dashboard page is on top. The inbox is a view inside the shell, so the
    // page has to leave the stack, which the final depth of 1 confirms.
    QTest::keyClick(window.app.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window.waitForShown(QStringLiteral("inboxView"))) << "a view of the shell goes back to it first";
    EXPECT_EQ(window.navigator().depth(), 1);
}

TEST_F(GoMenuBarTest, ChoosingThePageOnShowAgainKeepsIt)
{
    ASSERT_TRUE(openShell());
    ASSERT_TRUE(window.clickGo(QStringLiteral("Design Board")));
    ASSERT_TRUE(window.waitForShown(QStringLiteral("designDashboardScreen")));
    ASSERT_TRUE(window.clickGo(QStringLiteral("Design Board")));
    QCoreApplication::processEvents();
    // The home and one board make 2; a second copy of the board would make 3.
    EXPECT_EQ(window.navigator().depth(), 2);
}

// Entries are looked up afresh after each change, by width and then by user, with the window open
// throughout. The design role is used because it has both a workspace view, Inbox, and a page of
// its own, Design Board, so narrowing the window can remove one and leave the other.
TEST_F(GoMenuBarTest, FollowsTheWindowsWidthAndTheRole)
{
    ASSERT_TRUE(openShell(QStringLiteral("design")));
    EXPECT_TRUE(window.goEntry(QStringLiteral("Inbox")));
    EXPECT_FALSE(window.goEntry(QStringLiteral("Admin Dashboard"))) << "a role that may not open it sees no entry";
    window.app->resize(700, 720);
    // The resize may take effect only after events have run, so the width is awaited before the
    // menu is read.
    ASSERT_TRUE(oz::test::waitUntil([this] { return window.app->width() == 700; }));
    EXPECT_FALSE(window.goEntry(QStringLiteral("Inbox"))) << "the phone layout has no workspace views to switch";
    EXPECT_TRUE(window.goEntry(QStringLiteral("Design Board")));

    CurrentUser::clear();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !window.menuBar().isVisible(); })) << "nobody signed in: no bar";
}

TEST_F(GoMenuBarTest, IsHiddenForARoleWithNothingToOffer)
{
    // Opened directly instead of through openShell, which expects the shell as the home and two
    // projects in its sidebar.
    window.signIn(QStringLiteral("member"));
    window.open(QStringLiteral("/home"));
    EXPECT_TRUE(window.menuBar().goMenu()->isEmpty());
    EXPECT_FALSE(window.menuBar().isVisible());
}

// The window opens at 1280 x 720 before anyone signs in; the bar that shows with a sign-in, and
// goes with the sign-out, takes its height from the window, never from the pages.
TEST_F(GoMenuBarTest, ThePagesKeepTheirSizeAsTheBarComesAndGoes)
{
    window.open(QStringLiteral("/login"));
    ASSERT_EQ(window.navigator().size(), QSize(1280, 720));
    // Here the sign-in comes after the window is open, the reverse of openShell. The login page
    // stays on top, so the bar's arrival is the one change that could affect the page's size.
    window.signIn(QStringLiteral("admin"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return window.menuBar().isVisible(); }));
    EXPECT_TRUE(oz::test::waitUntil([this] { return window.navigator().size() == QSize(1280, 720); }))
        << window.navigator().height() << " high with the bar";
    CurrentUser::clear();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !window.menuBar().isVisible(); }));
    // With a bar of height h the window has to be 720 + h high for the pages to keep 720. Coming
    // back to exactly 720 shows that the added height is given up again, so repeated sign-ins
    // don't make the window grow.
    EXPECT_TRUE(oz::test::waitUntil([this] { return window.app->size() == QSize(1280, 720); }));
}

} // namespace
} // namespace oz::test
