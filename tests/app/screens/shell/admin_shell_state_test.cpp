/*
 * Pins down how the admin shell's selection reacts to Escape, to a chosen task, to the create
 * panel and to a change of view or project, and which toast a pin change gives. The state is
 * handled as a plain value: the with calls hand back a new state and the constant one they start
 * from stays usable, so a case is a chain of calls from the default state. The order of a chain
 * matters, since a view change drops the task. The pin toast is checked as a function of two
 * flags.
 */
#include "screens/shell/admin_shell_state.h"
#include "screens/shell/pin_notice.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(AdminShellStateTest, EscapeClosesOnlyTheTaskAndIsLeftAloneWithoutOne)
{
    const AdminShellState idle;
    EXPECT_FALSE(idle.afterEscape()) << "not consumed: nothing to close";
    EXPECT_FALSE(idle.withCreatePanel(true).afterEscape()) << "Escape never hides the create panel";

    // The task and the create panel are both set, so the checks below show which of the two a
    // single Escape takes away.
    const AdminShellState both = idle.withTask(7, QStringLiteral("p1")).withCreatePanel(true);
    // The result is empty when Escape has nothing to close, which lets a caller tell a used key
    // press from an unused one.
    const std::optional<AdminShellState> after = both.afterEscape();
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->selectedTaskId);
    EXPECT_FALSE(after->selectedTaskProjectId);
    EXPECT_TRUE(after->createPanelShown);
}

TEST(AdminShellStateTest, TheCreatePanelAndTheTaskShareThePanel)
{
    const AdminShellState task = AdminShellState{}.withTask(7, QStringLiteral("p1"));
    EXPECT_TRUE(task.panelOpen());
    const AdminShellState creating = task.withCreatePanel(true);
    EXPECT_EQ(creating.selectedTaskId, 7) << "the task stays underneath";
    EXPECT_EQ(creating.withCreatePanel(false).selectedTaskId, 7) << "and comes back";
    EXPECT_FALSE(creating.withTask(8, std::nullopt).createPanelShown) << "choosing a task hides the create panel";
    const AdminShellState moved = creating.withView(AdminView::printers);
    EXPECT_FALSE(moved.panelOpen()) << "a new view closes both";
}

TEST(AdminShellStateTest, AProjectOpensTheListOnlyFromTheOverview)
{
    struct Case {
        const char *name;
        AdminView from;
        AdminView to;
    };
    for (const Case &row : {Case{"overview", AdminView::overview, AdminView::list}, Case{"projects", AdminView::projects, AdminView::projects},
                            Case{"printers", AdminView::printers, AdminView::printers}, Case{"list", AdminView::list, AdminView::list}}) {
        SCOPED_TRACE(row.name);
        // The view is set first because changing it closes the task; with the task chosen before
        // it, the last check would find none.
        const AdminShellState next = AdminShellState{}.withView(row.from).withTask(3, std::nullopt).withProject(QStringLiteral("p2"));
        EXPECT_EQ(next.currentView, row.to);
        EXPECT_EQ(next.selectedProjectId, "p2");
        EXPECT_EQ(next.selectedTaskId, 3) << "the task is untouched";
    }
    EXPECT_EQ(AdminShellState{}.withProject(QStringLiteral("p2")).withView(AdminView::inbox).selectedProjectId, "p2")
        << "a view change keeps the project";
}

TEST(AdminShellStateTest, TheSelectedTaskIsLookedUpInTheCacheOfItsProjectWhileAProjectIsSelected)
{
    const AdminShellState none = AdminShellState{}.withTask(7, QStringLiteral("p1"));
    EXPECT_EQ(none.selectedTaskFilter(), TaskFilter{}) << "no project selected: the default cache";
    const AdminShellState selected = none.withProject(QStringLiteral("p2"));
    // The task belongs to p1 while p2 is selected: the lookup follows the task's p1, the create
    // panel follows the selected p2.
    EXPECT_EQ(selected.selectedTaskFilter(), TaskFilter{.projectId = QStringLiteral("p1")});
    EXPECT_EQ(selected.createPanelProjectId(), "p2");
    EXPECT_EQ(none.createPanelProjectId(), "p1") << "without a project, the task's";
}

TEST(PinNoticeTest, APinNamesTheSidebarOnlyWhereThereIsOne)
{
    struct Case {
        const char *name;
        bool pinned;
        bool wide;
        PinNotice expected;
    };
    for (const Case &row : {
             Case{"pin, wide", true, true, {"Project pinned to sidebar", ToastTone::success}},
             Case{"pin, phone", true, false, {"Project pinned", ToastTone::success}},
             Case{"unpin, wide", false, true, {"Project removed from pins", ToastTone::info}},
             Case{"unpin, phone", false, false, {"Project removed from pins", ToastTone::info}},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pinNotice(row.pinned, row.wide), row.expected);
    }
}

} // namespace
} // namespace oz
