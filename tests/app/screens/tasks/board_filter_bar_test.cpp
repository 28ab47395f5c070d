/*
 * Drives the board's filter bar and empty panel inside the task list view, against scripted
 * replies and stored preferences. A test signs in and sets replies and preferences before
 * openBoard, because the board loads them as it opens. It then clicks widgets or calls the view's
 * actions, and lets the event loop settle before reading state that changes later. Outcomes are
 * read from accessible names and descriptions, from boardPrefsProvider and from the stored JSON.
 */
#include "screens/tasks/board_filter_bar.h"

#include "components/role_button.h"
#include "core/models/project.h"
#include "screens/tasks/board_empty_panel.h"
#include "tests/app/screens/tasks/board_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>

namespace oz::test {
namespace {

class BoardFilterBarTest : public BoardFixture
{
protected:
    // Looks a widget up by object name and gives null when there is none. The helpers built on it
    // use the result at once, so ask only for groups the bar has.
    static QWidget *part(const BoardFilterBar *bar, const QString &name) { return bar->findChild<QWidget *>(name); }
    static QWidget *tab(const BoardFilterBar *bar, int group) { return part(bar, QStringLiteral("boardGroupTab_%1").arg(group)); }
    // A group's tab as a screen reader hears it: shown while any stage of the group is.
    static bool tabActive(const BoardFilterBar *bar, int group) { return tab(bar, group)->accessibleDescription() == QStringLiteral("Shown"); }
    static QWidget *drawer(const BoardFilterBar *bar, int group) { return part(bar, QStringLiteral("boardDrawer_%1").arg(group)); }
    // How opaque the drawer's band is drawn.
    static qreal drawerOpacity(const BoardFilterBar *bar, int group)
    {
        // The cast is unchecked: it relies on the band carrying an opacity effect. The fade lives
        // on boardDetailDrawer_N, while the height that collapses belongs to boardDrawer_N.
        return static_cast<QGraphicsOpacityEffect *>(part(bar, QStringLiteral("boardDetailDrawer_%1").arg(group))->graphicsEffect())->opacity();
    }
    static QList<QWidget *> chips(const BoardFilterBar *bar, int group)
    {
        return part(bar, QStringLiteral("boardDetailDrawer_%1").arg(group))->findChildren<QWidget *>(QStringLiteral("boardStageChip"));
    }
    static QStringList chipLabels(const BoardFilterBar *bar, int group)
    {
        QStringList labels;
        for (const QWidget *chip : chips(bar, group))
            labels.append(chip->accessibleName());
        return labels;
    }
    static QWidget *chip(const BoardFilterBar *bar, int group, const QString &label)
    {
        // Compares the whole name, so asking for "Delivery" doesn't return the "Waiting Delivery"
        // chip that comes before it.
        for (QWidget *each : chips(bar, group))
            if (each->accessibleName() == label)
                return each;
        return nullptr;
    }
    static QAbstractButton *doneButton(const BoardFilterBar *bar, int group)
    {
        return part(bar, QStringLiteral("boardDetailDrawer_%1").arg(group))->findChild<QAbstractButton *>(QStringLiteral("boardDrawerDone"));
    }

    // Clicks one of a tab's two targets: its body, which shows or hides the group's stages, or the
    // arrow at its right end, which opens the group's drawer.
    void clickTab(BoardFilterBar *bar, int group, bool arrow)
    {
        // The class name is needed because the local variable hides the helper of the same name.
        QWidget *tab = BoardFilterBarTest::tab(bar, group);
        // On a tab 120 wide, the arrow click lands at x = 112 and the body click at x = 12, both
        // at half height.
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(arrow ? tab->width() - 8 : 12, tab->height() / 2));
        EXPECT_TRUE(runUntilIdle());
    }
    // Gives null when the panel has no such button, so assert on the result before clicking where
    // the button may be absent.
    RoleButton *button(BoardEmptyPanel *panel, const QString &label)
    {
        for (RoleButton *each : panel->findChildren<RoleButton *>(QStringLiteral("boardEmptyAction")))
            if (each->text() == label)
                return each;
        return nullptr;
    }
};

TEST_F(BoardFilterBarTest, AFailureWithNothingCountedOffersRetryWhichAsksForTheCountsAgain)
{
    signIn("admin");
    countsReply = ScriptedReply::json(500, R"({"message":"database offline"})");
    BoardView *board = openBoard();
    ASSERT_TRUE(oz::test::waitUntil([board] { return board->emptyState().has_value(); }, 3000));
    BoardEmptyPanel *panel = board->emptyPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->identity(), QStringLiteral("board-error"));
    EXPECT_EQ(oz::test::shownLabel(panel, "boardEmptyTitle"), QStringLiteral("Tasks couldn’t be loaded"));
    EXPECT_EQ(oz::test::shownPlainText(panel, "boardEmptyMessage"), QStringLiteral("Check your connection and try again."));
    snapBoth(QStringLiteral("empty_error_1280x720"));
    // Counted just before the click, so the "before + 1" below proves that one Retry sends exactly
    // one counts request. The good reply has to be in place before the click too.
    const int before = requestsTo(kTaskCountsPath);
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2}})");
    ASSERT_NE(button(panel, QStringLiteral("Retry")), nullptr);
    button(panel, QStringLiteral("Retry"))->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(taskCacheProvider(TaskFilter{})).isLoadingCounts; }, 3000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(board->emptyState()) << "the lanes come back";
    EXPECT_EQ(requestsTo(kTaskCountsPath), before + 1);

    // The second failure arrives when two pending tasks are already known, so unlike the first one
    // it must not replace the lanes.
    countsReply = ScriptedReply::json(500, R"({"message":"database offline"})");
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(board->emptyState()) << "an error with tasks keeps the lanes";
}

TEST_F(BoardFilterBarTest, WhileTheCountsFirstLoadNoPanelShows)
{
    signIn("admin");
    // With no answer the counts stay loading, so openBoard is told not to wait for them; its wait
    // would otherwise run out and fail the test.
    countsReply = ScriptedReply::silent();
    BoardView *board = openBoard({}, 1280, 720, false);
    EXPECT_FALSE(board->emptyState());
    EXPECT_FALSE(board->emptyPanel()->isVisible());
}

TEST_F(BoardFilterBarTest, NoTasksNamesTheProjectAndOffersAddTaskWhenTheHostCan)
{
    signIn("admin");
    countsReply = ScriptedReply::json(200, "{}");
    // Hiding empty stages would leave no lane here, yet with nothing counted the panel must still
    // say there are no tasks, not that stages are hidden.
    fixture.transport.host.preferences()["board_view_hide_empty"] = true;
    std::vector<ProjectRow> projects = TaskListFixture::projects();
    projects.push_back(makeProjectRow(Project::fromJson(taskListProjectJson("p3", "Acme", "#F59E0B"))));
    bool created = false;
    BoardView *board = openBoard({.projects = projects, .projectId = QStringLiteral("p3"), .onCreateTask = [&created] { created = true; }});
    ASSERT_TRUE(board->emptyState());
    EXPECT_EQ(board->emptyState()->identity, QStringLiteral("board-empty")) << "hide-empty on and nothing counted";
    EXPECT_EQ(oz::test::shownLabel(board->emptyPanel(), "boardEmptyTitle"), QStringLiteral("No tasks in Acme yet"));
    snapBoth(QStringLiteral("empty_project_1280x720"));
    ASSERT_NE(button(board->emptyPanel(), QStringLiteral("Add task")), nullptr);
    // The flag is read straight after the click without running the event loop, so the host's
    // action has to be called within the click itself.
    button(board->emptyPanel(), QStringLiteral("Add task"))->click();
    EXPECT_TRUE(created);

    // Replaces the whole set of inputs, so the missing onCreateTask also takes the Add task button
    // away.
    view->setInputs({.projects = projects, .projectId = QStringLiteral("nowhere")});
    const TaskFilter nowhere{.projectId = QStringLiteral("nowhere")};
    // The task cache is keyed by filter, so the wait is on the new project's entry, not on the one
    // for p3.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !fixture.container.read(taskCacheProvider(nowhere)).isLoadingCounts; }, 3000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(oz::test::shownLabel(board->emptyPanel(), "boardEmptyTitle"), QStringLiteral("No tasks yet")) << "a project id naming no project";
    EXPECT_TRUE(board->emptyPanel()->findChildren<RoleButton *>(QStringLiteral("boardEmptyAction")).isEmpty()) << "no Add task without the host's action";
}

TEST_F(BoardFilterBarTest, TasksOnlyInHiddenStagesAndShowAllStages)
{
    signIn("admin");
    countsReply = ScriptedReply::json(200, R"({"printing":{"p2":1}})");
    // Stores each stage's name text as hidden, so the board opens with no lane although one
    // printing task is counted.
    tk::Json every = tk::Json::array();
    for (const DesignStageInfo &stage : stagesFor(true))
        every.push_back(nameText(stage.status).toStdString());
    fixture.transport.host.preferences()["board_view_hidden_statuses"] = every;
    fixture.transport.host.preferences()["board_view_hide_empty"] = true;
    BoardView *board = openBoard();
    ASSERT_TRUE(board->emptyState());
    EXPECT_EQ(oz::test::shownLabel(board->emptyPanel(), "boardEmptyTitle"), QStringLiteral("Every stage is hidden"));
    EXPECT_EQ(oz::test::shownPlainText(board->emptyPanel(), "boardEmptyMessage"), QStringLiteral("1 task is in stages hidden by the stage filters above."));
    snapBoth(QStringLiteral("empty_every_stage_hidden_1280x720"));

    // Brings back pending, which holds no task: not every stage is hidden any more, but the five
    // printing tasks still are.
    actions().toggleStage(S::pending);
    countsReply = ScriptedReply::json(200, R"({"printing":{"p2":5}})");
    waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(oz::test::shownLabel(board->emptyPanel(), "boardEmptyTitle"), QStringLiteral("No tasks in the stages shown"));
    EXPECT_EQ(oz::test::shownPlainText(board->emptyPanel(), "boardEmptyMessage"), QStringLiteral("5 tasks are in stages hidden by the stage filters above."));
    snapBoth(QStringLiteral("empty_stages_hidden_1280x720"));

    // Read while a panel is on show, before the lanes replace it, so that the later comparison
    // counts only the return to a panel.
    const int entries = board->emptyPanel()->entries();
    button(board->emptyPanel(), QStringLiteral("Show all stages"))->click();
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(board->emptyState());
    EXPECT_EQ(shownLanes(board).size(), 18u);
    // Show all stages must also switch hide-empty off; otherwise the stages without tasks would be
    // missing from the 18 lanes.
    EXPECT_FALSE(fixture.container.read(boardPrefsProvider).hideEmpty);
    // Hides group 1, which holds printing, so the counted tasks are out of sight again and a panel
    // returns.
    actions().toggleGroup(1);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(board->emptyPanel()->entries(), entries + 1) << "from the lanes back to a panel replays the entry";
}

TEST_F(BoardFilterBarTest, GroupTabsShowAllOfAPartlyHiddenGroupAndHideAllOfAWholeOne)
{
    signIn("admin");
    BoardView *board = openBoard();
    BoardFilterBar *bar = board->filterBar();
    // Makes group 1 partly hidden. Its hidden stages then go from one to none on the first tab
    // click, and to all five on the second, which is the size of the stored list at the end.
    actions().toggleStage(S::printing);
    EXPECT_TRUE(runUntilIdle());
    clickTab(bar, 1, false);
    EXPECT_TRUE(fixture.container.read(boardPrefsProvider).groupFullyOn(1)) << "a partly hidden group shows all";
    clickTab(bar, 1, false);
    EXPECT_FALSE(fixture.container.read(boardPrefsProvider).groupPartial(1));
    EXPECT_FALSE(tabActive(bar, 1)) << "every stage hidden: the tab is inactive";
    EXPECT_TRUE(tabActive(bar, 0));
    EXPECT_EQ(storedJson("board_view_hidden_statuses").size(), 5u);
}

TEST_F(BoardFilterBarTest, ForAnotherUserTheDeliveryDrawerStillSwitchesItsStages)
{
    signIn("design");
    BoardView *board = openBoard();
    BoardFilterBar *bar = board->filterBar();
    clickTab(bar, 2, true);
    EXPECT_EQ(chipLabels(bar, 2), (QStringList{"Waiting Delivery", "Delivery", "Delivered"}));
    QWidget *delivery = chip(bar, 2, QStringLiteral("Delivery"));
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->accessibleDescription(), QStringLiteral("Shown"));
    QTest::mouseClick(delivery, Qt::LeftButton, {}, delivery->rect().center());
    EXPECT_TRUE(runUntilIdle());
    // Nothing was hidden before, so the list holds just the clicked stage; its two neighbours in
    // the drawer stay shown.
    EXPECT_EQ(fixture.container.read(boardPrefsProvider).hiddenStatuses, std::vector<TaskStatus>{S::delivery});
    EXPECT_EQ(delivery->accessibleDescription(), QStringLiteral("Hidden"));
}

TEST_F(BoardFilterBarTest, DrawersOpenInGroupOrderAndDoneClosesOnlyItsOwn)
{
    signIn("admin");
    BoardView *board = openBoard();
    BoardFilterBar *bar = board->filterBar();
    // Opens group 2 before group 0 so that the two orders differ: on screen drawer 0 lies above
    // drawer 2, while the stored list keeps the order of opening, "2" then "0".
    clickTab(bar, 2, true);
    clickTab(bar, 0, true);
    // Positions and heights are final only once the opening animations have ended.
    EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_GT(drawer(bar, 0)->height(), 0);
    EXPECT_LT(drawer(bar, 0)->y(), drawer(bar, 2)->y()) << "in group order";
    EXPECT_EQ(storedJson("board_view_expanded_groups"), tk::Json::array({"2", "0"}));
    snapBoth(QStringLiteral("filter_bar_drawers_1280x720"));

    doneButton(bar, 2)->click();
    EXPECT_EQ(storedJson("board_view_expanded_groups"), tk::Json::array({"0"}));
    // Taken before the event loop runs again, so it is still the full height that the collapse
    // starts from.
    const int openHeight = drawer(bar, 2)->height();
    bool shrankWhileVisible = false;
    ASSERT_TRUE(oz::test::waitUntil(
        [&] {
            // Runs at each poll and remembers any overlap of the two phases: a band at opacity 0.4
            // with its drawer down from 100 to 80 would set the flag for good. The wait ends when
            // the fade reaches 0, and the collapse is awaited separately below.
            shrankWhileVisible |= drawerOpacity(bar, 2) > 0 && drawer(bar, 2)->height() < openHeight;
            return drawerOpacity(bar, 2) == 0;
        },
        1000));
    EXPECT_FALSE(shrankWhileVisible) << "it fades out before it collapses";
    ASSERT_TRUE(oz::test::waitUntil([bar] { return drawer(bar, 2)->height() == 0; }, 1000)) << "then it takes no height";
    EXPECT_GT(drawer(bar, 0)->height(), 0) << "the other stays open";
}

TEST_F(BoardFilterBarTest, ADrawerOpenWhenTheBoardIsMadeComesFullyShown)
{
    signIn("admin");
    // Stored before the board is made, so the drawer is open from the start. The checks don't call
    // waitForAnimationsToEnd, unlike those for drawers opened by a click.
    fixture.transport.host.preferences()["board_view_expanded_groups"] = tk::Json::array({"1"});
    BoardView *board = openBoard();
    EXPECT_EQ(drawerOpacity(board->filterBar(), 1), 1.0);
    EXPECT_GT(drawer(board->filterBar(), 1)->height(), 0);
}

} // namespace
} // namespace oz::test
