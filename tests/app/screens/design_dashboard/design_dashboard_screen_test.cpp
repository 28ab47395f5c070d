/*
 * Drives the whole page over the loopback server and checks it through its widgets, its state and
 * the requests it sent. Tests usually serve tasks first, open the page, then act by clicks, keys
 * or the page's own setters. The body can change between board, list and empty state after such a
 * step, so it is looked up again before use. Board totals are waited for because they arrive after
 * the page's opening loads, while animations are stepped with the fixture's clock.
 */
#include "components/form_kit/avatar_widget.h"
#include "screens/design_dashboard/design_filter_chip.h"
#include "screens/design_dashboard/design_nav_item.h"
#include "screens/design_dashboard/design_sidebar.h"
#include "screens/design_dashboard/design_topbar.h"
#include "screens/projects/project_empty_state.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/tasks/board_view.h"
#include "screens/tasks/task_list_view.h"
#include "tests/app/screens/design_dashboard/design_dashboard_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace oz::test {
namespace {

// Serves both as the filter for recorded requests and as the expected order, so the sequence
// matters.
const QStringList kDesignOpeningPaths{"/projects", "/material/materials", "/tasks", "/tasks/production/today", "/organizations/members"};

// Requests for other paths, such as the board's counts and lanes, are dropped because they are not
// part of the opening sequence. Repeats are kept, so loading something twice would fail the
// comparison.
QStringList designOpeningRequests(const FakeServer &server)
{
    QStringList paths;
    for (const RecordedRequest &request : server.requests())
        if (kDesignOpeningPaths.contains(request.path))
            paths << request.path;
    return paths;
}

// Counts the Escape presses that reach a widget.
class EscapeCounter final : public QObject
{
public:
    int seen = 0;

protected:
    // Returning false lets the event carry on, so counting does not change who handles the key.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++seen;
        return false;
    }
};

// Each chip adds 0 or 1. The tests expect exactly 1, as choosing a filter must release the one
// before.
int selectedChips(const DesignTopbar &topbar)
{
    int selected = 0;
    for (DesignTaskFilter filter : {DesignTaskFilter::all, DesignTaskFilter::mine, DesignTaskFilter::overdue})
        selected += topbar.chip(filter)->isSelected();
    return selected;
}

TEST_F(DesignDashboardTest, TheOpeningLoadsRunOneAfterAnother)
{
    members = tk::Json::array({{{"id", "u1"}, {"name", "Ada Lovelace"}, {"role", "designer"}, {"createdAt", "2026-01-05T09:00:00Z"}}});
    open();
    EXPECT_EQ(designOpeningRequests(server()), kDesignOpeningPaths);
    QStringList team;
    for (const QLabel *name : page->sidebar()->findChildren<QLabel *>(QStringLiteral("designMemberName")))
        team << name->text();
    EXPECT_EQ(team, QStringList{QStringLiteral("Ada Lovelace")});
}

TEST_F(DesignDashboardTest, AFailedTaskLoadStopsTheLaterLoads)
{
    // Replaces the reply set by the fixture, and must do so before open() sends the request.
    routes.set("GET", QStringLiteral("/tasks"), ScriptedReply::json(500, R"({"message":"database down"})"));
    open();
    // The schedule and the members come after the tasks in the sequence and are never asked for.
    // open() still returns, because it needs the tasks to be requested, not to be answered well.
    EXPECT_EQ(designOpeningRequests(server()), (QStringList{"/projects", "/material/materials", "/tasks"}));
    // The page still draws what the holders hold.
    EXPECT_NE(shownBody<ProjectEmptyState>(page), nullptr);
}

TEST_F(DesignDashboardTest, WithNoVisibleTaskTheEmptyStateNamesTheChosenProject)
{
    // productionCompleted lies outside the design statuses, so the server holds a task and the
    // page still has none to show.
    serve(tk::Json::array({taskJson(1, "productionCompleted")}));
    open();
    EXPECT_TRUE(page->designTasks().empty());
    ASSERT_NE(shownBody<ProjectEmptyState>(page), nullptr);
    EXPECT_EQ(shownBody<ProjectEmptyState>(page)->titleLabel()->text(), QStringLiteral("No tasks yet"));

    page->selectProject(QStringLiteral("p2"));
    ASSERT_NE(shownBody<ProjectEmptyState>(page), nullptr);
    EXPECT_EQ(shownBody<ProjectEmptyState>(page)->titleLabel()->text(), QStringLiteral("No tasks in Fleet wraps"));

    // p9 is in no project list, so the title falls back to the waiting text.
    page->selectProject(QStringLiteral("p9"));
    ASSERT_NE(shownBody<ProjectEmptyState>(page), nullptr);
    EXPECT_EQ(shownBody<ProjectEmptyState>(page)->titleLabel()->text(), QStringLiteral("No tasks in Loading Project"));
    // A project the list lacks leaves the breadcrumb alone.
    EXPECT_EQ(shownLabel(page->topbar(), "designCrumbRoot"), "Design Board");
    EXPECT_EQ(shownLabel(page->topbar(), "designCrumbProject"), "");
}

TEST_F(DesignDashboardTest, FiltersAndSearchChooseTheViewButNeverNarrowTheBoard)
{
    // The clock stands at 2 March, so the sign due on 1 March is overdue. The tasks sit in
    // different projects, which lets the last step tell them apart.
    serve(tk::Json::array({withFields(taskJson(1, "designing"), {{"name", "Logo sign"}, {"dueDate", "2026-03-01T09:00:00"}}),
                           withFields(taskJson(2, "pending", "p2"), {{"name", "Van wrap"}})}));
    open();
    ASSERT_NE(shownBody<BoardView>(page), nullptr);
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownBody<BoardView>(page)->total() == 2; }, 5000));
    // Kept to show that filtering leaves the same board in place and does not build a new one.
    const BoardView *board = shownBody<BoardView>(page);

    page->setFilter(DesignTaskFilter::overdue);
    // The filter leaves one visible task while the board still totals 2: it decides whether the
    // board shows, not what the board holds.
    EXPECT_EQ(page->visibleTasks().size(), 1u);
    ASSERT_EQ(shownBody<BoardView>(page), board);
    EXPECT_EQ(board->total(), 2);

    // The overdue filter is still on. "van" matches only the wrap, which is not overdue, so no
    // task passes both and the empty state replaces the board.
    page->topbar()->searchField()->setText(QStringLiteral("van"));
    EXPECT_EQ(page->searchText(), QStringLiteral("van"));
    EXPECT_EQ(shownBody<BoardView>(page), nullptr);
    EXPECT_NE(shownBody<ProjectEmptyState>(page), nullptr);

    // Search and filter are both reset first, so that the project is the one thing narrowing the
    // board, from 2 tasks to 1.
    page->topbar()->searchField()->clear();
    page->setFilter(DesignTaskFilter::all);
    page->selectProject(QStringLiteral("p1"));
    EXPECT_EQ(shownLabel(page->topbar(), "designCrumbProject"), "›  Shop front");
    ASSERT_NE(shownBody<BoardView>(page), nullptr);
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownBody<BoardView>(page)->total() == 1; }, 5000));
}

TEST_F(DesignDashboardTest, ListModeListsEveryProjectsTasksThoughOneIsChosen)
{
    serve(tk::Json::array({taskJson(1, "designing"), taskJson(2, "pending", "p2")}));
    open();
    page->selectProject(QStringLiteral("p1"));
    page->setFilter(DesignTaskFilter::overdue);
    // The item needs focus before the key press, as this checks switching by keyboard.
    page->sidebar()->listItem()->setFocus();
    QTest::keyClick(page->sidebar()->listItem(), Qt::Key_Space);
    EXPECT_EQ(page->viewMode(), ViewMode::list);
    ASSERT_NE(shownBody<TaskListView>(page), nullptr);
    // The project and filter chosen for the board must not reach the list's own inputs.
    EXPECT_EQ(shownBody<TaskListView>(page)->inputs().projectId, std::nullopt);
    EXPECT_EQ(shownBody<TaskListView>(page)->filter(), TaskFilter{});
    // The settings stand for the board's return.
    EXPECT_EQ(page->selectedProjectId(), QStringLiteral("p1"));
    EXPECT_EQ(page->filter(), DesignTaskFilter::overdue);
}

TEST_F(DesignDashboardTest, TheSidebarCountsAndTheChips)
{
    // Both tasks are clientApproved, which the badge leaves out. It therefore reads "0", while the
    // project rows still count them.
    serve(tk::Json::array({taskJson(1, "clientApproved"), taskJson(2, "clientApproved", "p2")}));
    open();
    EXPECT_EQ(page->sidebar()->boardItem()->look().badge, QStringLiteral("0"));
    EXPECT_EQ(page->sidebar()->listItem()->look().badge, std::nullopt);
    const DesignProjectRows &rows = *page->sidebar()->projectRows();
    // Row 0 stands for all projects, and rows 1 and 2 are p1 and p2. Their counts of 2 and 1 come
    // from the tasks, as the projects' JSON says 0.
    ASSERT_EQ(rows.rows().size(), 3u);
    EXPECT_EQ(rows.rows()[0].label, QStringLiteral("All projects"));
    EXPECT_EQ(rows.rows()[0].count, 2);
    EXPECT_TRUE(rows.rows()[0].selected);
    EXPECT_EQ(rows.rows()[2].count, 1);

    QListView *list = page->sidebar()->projectList();
    // The click lands in the viewport at the centre of p2's row, since rows are items of a list
    // and not widgets.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows.index(2)).center());
    EXPECT_EQ(page->selectedProjectId(), QStringLiteral("p2"));
    EXPECT_TRUE(page->sidebar()->projectRows()->rows()[2].selected);

    EXPECT_EQ(selectedChips(*page->topbar()), 1);
    // Ending on `all` leaves that chip part way through its blend for the check after the loop.
    for (DesignTaskFilter filter : {DesignTaskFilter::mine, DesignTaskFilter::overdue, DesignTaskFilter::all}) {
        DesignFilterChip *chip = page->topbar()->chip(filter);
        QTest::mouseClick(chip, Qt::LeftButton);
        EXPECT_EQ(page->filter(), filter);
        EXPECT_TRUE(chip->isSelected());
        // Taken straight after the click, at the start of the blend. Half the blend time later the
        // chip must look different.
        const QImage chosen = chip->grab().toImage();
        clock.advance(DesignFilterChip::kBlend / 2);
        EXPECT_NE(chip->grab().toImage(), chosen) << "the chip blends into its selected look";
        EXPECT_EQ(selectedChips(*page->topbar()), 1);
    }
    // This runs the last blend to its end. Another full blend time must then leave the picture
    // unchanged.
    clock.advance(DesignFilterChip::kBlend);
    DesignFilterChip *all = page->topbar()->chip(DesignTaskFilter::all);
    const QImage settled = all->grab().toImage();
    clock.advance(DesignFilterChip::kBlend);
    EXPECT_EQ(all->grab().toImage(), settled) << "then keeps it";
}

TEST_F(DesignDashboardTest, ThePanelSlidesOpenAndEscapeClosesItOnce)
{
    serve(tk::Json::array({taskJson(1, "designing")}));
    open();
    page->selectTask(1);
    ASSERT_NE(shownDetailPanel(page), nullptr);
    // Half way through, the width must lie strictly between closed and full, which a jump would
    // fail. After the second step, 220 ms in all, it must be exactly full.
    clock.advance(std::chrono::milliseconds(110));
    EXPECT_GT(page->detailArea()->width(), 0);
    EXPECT_LT(page->detailArea()->width(), DesignDashboardScreen::kDetailWidth);
    clock.advance(std::chrono::milliseconds(110));
    EXPECT_EQ(page->detailArea()->width(), DesignDashboardScreen::kDetailWidth);
    EXPECT_EQ(shownDetailPanel(page)->width(), DesignDashboardScreen::kDetailWidth);

    EscapeCounter parent;
    // Qt passes a key press that a widget does not accept on to its parent, so counting there
    // shows whether the page kept the key. The filter goes away with `parent` at the end of the
    // test.
    page->parentWidget()->installEventFilter(&parent);
    QTest::keyClick(page, Qt::Key_Escape);
    // The first Escape clears the selection and stops at the page.
    EXPECT_EQ(page->selectedTaskId(), std::nullopt);
    EXPECT_EQ(parent.seen, 0);
    // With nothing selected, the page lets the second Escape through, so an outer handler can use
    // it.
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(parent.seen, 1);
    // The selection goes at once, but the area needs the slide time to reach zero width.
    clock.advance(DesignDashboardScreen::kDetailSlide);
    EXPECT_EQ(page->detailArea()->width(), 0);
}

TEST_F(DesignDashboardTest, AStageMoveTheStageIsAnnouncedFromTheHeldTask)
{
    serve(tk::Json::array({taskJson(1, "waitingApproval"), taskJson(2, "designing")}));
    open();
    page->selectTask(1);
    ASSERT_NE(shownDetailPanel(page), nullptr);
    // Calls the panel's callback directly, with the served task unchanged. The page still holds
    // waitingApproval, and the toast names the stage after that.
    shownDetailPanel(page)->host().onTaskChanged();
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("✓ Task marked as Client Approved – handed off to production"));
    // The tone is checked apart from the text, because the two moves differ in both.
    EXPECT_EQ(ToastManager::instance().current()->color, toastColor(ToastTone::success));

    page->selectTask(2);
    shownDetailPanel(page)->host().onTaskChanged();
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Task moved to \"Awaiting Approval\""));
    EXPECT_EQ(ToastManager::instance().current()->color, toastColor(ToastTone::info));

    // A selected id that is no design task leaves an empty area and announces nothing.
    ToastManager::instance().dismiss();
    // No served task has id 99. The area still opens to its full width, but with no panel in it.
    page->selectTask(99);
    EXPECT_EQ(shownDetailPanel(page), nullptr);
    clock.advance(DesignDashboardScreen::kDetailSlide);
    EXPECT_EQ(page->detailArea()->width(), DesignDashboardScreen::kDetailWidth);
}

TEST_F(DesignDashboardTest, WithoutAUserThePageDrawsWithNoUserChipAndMineMatchesNothing)
{
    serve(tk::Json::array({withFields(taskJson(1, "designing"), {{"assignees", tk::Json::array({{{"id", "u1"}}})}})}));
    // Nobody is signed in, so the mine filter has no id to compare and must drop the task assigned
    // to u1.
    open(false);
    EXPECT_EQ(page->topbar()->userChip(), nullptr);
    page->setFilter(DesignTaskFilter::mine);
    EXPECT_TRUE(page->visibleTasks().empty());
    EXPECT_NE(shownBody<ProjectEmptyState>(page), nullptr);
    // grab() paints the page, so the drawing code runs without a user as well.
    EXPECT_FALSE(page->grab().isNull());
}

TEST_F(DesignDashboardTest, TheUserChipShowsTheInitialsAndShortName)
{
    serve(tk::Json::array({withFields(taskJson(1, "designing"), {{"assignees", tk::Json::array({{{"id", "u1"}}})}})}));
    open();
    ASSERT_NE(page->topbar()->userChip(), nullptr);
    auto *avatar = page->topbar()->userChip()->findChild<AvatarWidget *>();
    ASSERT_NE(avatar, nullptr);
    // "Ada Lovelace" becomes "AL" in the avatar and "Ada L." beside it.
    EXPECT_EQ(avatar->text(), QStringLiteral("AL"));
    EXPECT_EQ(page->topbar()->userChip()->findChild<QLabel *>(QStringLiteral("designUserName"))->text(), QStringLiteral("Ada L."));
    page->setFilter(DesignTaskFilter::mine);
    // The counterpart of the test without a user: the same task is kept now that u1 is signed in.
    EXPECT_EQ(page->visibleTasks().size(), 1u);
}

// Skips open(), which builds the page itself, so that the page has to come from the route's name.
// The navigator starts empty here, which is why one route is expected.
TEST_F(DesignDashboardTest, TheRouteBuildsThePage)
{
    signIn();
    fixture.window.show();
    (void)fixture.navigator->pushNamed(QStringLiteral("/desktop/design-dashboard"));
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/desktop/design-dashboard")}));
    // The cast gives null for a page of another type, so this checks what the route built and not
    // just its name.
    EXPECT_NE(qobject_cast<DesignDashboardScreen *>(fixture.navigator->currentPage()), nullptr);
}

} // namespace
} // namespace oz::test
