/*
 * Drives the projects screen inside the admin shell with real mouse clicks: pinning, opening a
 * project and starting a new one. A pin is followed along its whole path, from the click to the
 * stored preferences, the shell's state and back into the screen's own pinned ids. Those last
 * steps arrive later, so the tests wait for them instead of reading them at once. The wide
 * workspace and the phone layout's tab each show a DesktopProjectsScreen, and both are exercised.
 */
#include "screens/projects/desktop_projects_screen.h"

#include "components/role_button.h"
#include "screens/projects/project_modal.h"
#include "screens/projects/project_table.h"
#include "screens/projects/projects_header.h"
#include "screens/projects/projects_toolbar.h"
#include "screens/shell/admin_phone_layout.h"
#include "tests/app/screens/shell/admin_shell_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

// The shell's projects view, opened from the sidebar.
DesktopProjectsScreen *showProjects(AdminDesktopDashboardScreen &shell)
{
    shell.onViewChanged(AdminView::projects);
    return qobject_cast<DesktopProjectsScreen *>(shell.workspace()->currentScreen());
}

// The click goes to the viewport, where an item view takes its mouse input. The row is found by
// project id at the moment of the click, so it stays right when pinning adds a header or moves
// rows.
void clickPin(DesktopProjectsScreen &view, const QString &projectId)
{
    ProjectItemsView *rows = view.table()->view();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->pinButtonRect(view.model()->indexOf(projectId)).center());
}

// Builds a JSON array to compare with the stored preference; order counts, so {"p2", "p1"} differs
// from {"p1", "p2"}.
tk::Json stored(const QStringList &ids)
{
    tk::Json list = tk::Json::array();
    for (const QString &id : ids)
        list.push_back(id.toStdString());
    return list;
}

TEST_F(AdminShellTest, TheProjectsViewPinsThroughTheShellWithItsToasts)
{
    resizeWindow(701);
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    DesktopProjectsScreen *view = showProjects(*shell);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->model()->rowCount(), 2) << "the shell's projects";
    EXPECT_TRUE(view->header()->isVisible());
    EXPECT_TRUE(view->toolbar()->isWide());

    clickPin(*view, QStringLiteral("p2"));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Project pinned to sidebar"; }));
    EXPECT_EQ(fixture.transport.host.preferences()["pinned_project_ids"], stored({"p2"}));
    EXPECT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds == QStringList{"p2"}; })) << "the sidebar's pins";
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->pinnedIds() == QStringList{"p2"}; })) << "the view follows them";
    EXPECT_TRUE(view->model()->rowAt(0)->isHeader());

    // One point narrower than the 701 above, this width brings in the phone layout. Its list
    // already knows the earlier pin, words its toast differently, and appends p1 after p2, so pins
    // keep the order they were made in.
    resizeWindow(700);
    shell->selectPhoneTab(2);
    DesktopProjectsScreen *tab = shell->phoneLayout()->projectList();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->header()->isVisible()) << "no header at 700";
    EXPECT_FALSE(tab->toolbar()->isWide()) << "two lines at 700";
    ASSERT_EQ(tab->pinnedIds(), QStringList{"p2"});
    clickPin(*tab, QStringLiteral("p1"));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Project pinned"; }));
    EXPECT_EQ(fixture.transport.host.preferences()["pinned_project_ids"], stored({"p2", "p1"}));
    EXPECT_TRUE(oz::test::waitUntil([tab] { return tab->pinnedIds() == QStringList({"p2", "p1"}); }));
}

TEST_F(AdminShellTest, QuickPinTogglesOfTwoProjectsKeepBoth)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    DesktopProjectsScreen *view = showProjects(*shell);
    ASSERT_TRUE(view);
    // No wait between the clicks: the second pin has to build on the first even if that one is
    // still being saved. Starting from the old, empty list would store p2 alone.
    clickPin(*view, QStringLiteral("p1"));
    clickPin(*view, QStringLiteral("p2"));
    ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->state().pinnedProjectIds.size() == 2; }));
    EXPECT_EQ(fixture.transport.host.preferences()["pinned_project_ids"], stored({"p1", "p2"}));
    EXPECT_TRUE(oz::test::waitUntil([view] { return view->pinnedIds() == QStringList({"p1", "p2"}); }));
}

TEST_F(AdminShellTest, OpeningAProjectShowsItsTasks)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    DesktopProjectsScreen *view = showProjects(*shell);
    ASSERT_TRUE(view);
    ProjectItemsView *rows = view->table()->view();
    // The middle of the row opens the project, unlike its pin button. The shell's state is checked
    // without waiting, so it must change during the click.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(view->model()->indexOf(QStringLiteral("p2"))).center());
    EXPECT_EQ(shell->state().currentView, AdminView::list);
    EXPECT_EQ(shell->state().selectedProjectId, std::optional<QString>(QStringLiteral("p2")));
}

TEST_F(AdminShellTest, BothNewProjectButtonsOpenTheDialog)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    auto *button = shell->findChild<QAbstractButton *>(QStringLiteral("newProjectButton"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<ProjectModal *>() != nullptr; }));
    // The first dialog has to be gone before the phone part, or the last check would find it and
    // pass without the second button working.
    fixture.navigator->pop();
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<ProjectModal *>() == nullptr; }));

    // The phone layout's Projects tab offers it in its bar.
    resizeWindow(390, 844);
    shell->selectPhoneTab(2);
    ASSERT_TRUE(shell->phoneLayout()->projectList());
    RoleButton *newProject = nullptr;
    // Matched by accessible name, and by visibility so that a button of the same name on a hidden
    // page isn't clicked.
    for (RoleButton *action : shell->phoneLayout()->findChildren<RoleButton *>())
        if (action->accessibleName() == "New project" && action->isVisible())
            newProject = action;
    ASSERT_TRUE(newProject);
    QTest::mouseClick(newProject, Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->findChild<ProjectModal *>() != nullptr; }));
}

} // namespace
} // namespace oz::test
