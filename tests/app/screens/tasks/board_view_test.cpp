/*
 * Checks the task board against a scripted server: which lanes a role sees, how hidden stages are
 * stored, when lanes ask for their tasks, and how often cards are measured, laid out and painted.
 * The tests sign in and set up stored choices and replies before they open the board, because
 * opening it reads those choices and asks for the counts. The counts give the lanes their numbers
 * and the lane reply fills in the tasks, so a test that sets both keeps them in step. Tasks and
 * stored settings arrive later, which is why the tests wait before they read a lane or the store.
 */
#include "screens/tasks/board_view.h"

#include "components/role_button.h"
#include "providers/member_provider.h"
#include "screens/tasks/board_stage_sheet.h"
#include "screens/tasks/task_card.h"
#include "tests/app/screens/tasks/board_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/clock.h>

#include <QListView>
#include <QString>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

namespace oz::test {
namespace {

using BoardViewTest = BoardFixture;

// A pending lane worth looking at: due dates, messages, billing, priorities and an assignee.
QByteArray richPendingLane()
{
    // The four tasks differ in which optional fields they carry, so one snapshot shows cards with
    // and without a due date, messages, billing and an assignee. Task 4 is the one given project
    // p2, which the project name and click checks rely on.
    tk::Json tasks = tk::Json::array();
    tasks.push_back(withFields(taskJson(1), {{"name", "Shop front fascia, brushed aluminium with push-through letters"},
                                             {"priority", 3}, {"dueDate", "2026-03-01T17:00:00"}, {"messageCount", 5}, {"unreadCount", 2},
                                             {"assignees", tk::Json::array({{{"id", "m1"}}})}}));
    tasks.push_back(withFields(taskJson(2), {{"name", "Window vinyl"}, {"priority", 2}, {"dueDate", "2026-03-04T12:00:00"},
                                             {"messageCount", 5}, {"billingStatus", "quoteGiven"}}));
    tasks.push_back(withFields(taskJson(3), {{"name", "Roller banner reprint"}, {"dueDate", "2026-04-20T12:00:00"}, {"billingStatus", "cancelled"}}));
    tasks.push_back(withFields(taskJson(4, "pending", "p2"), {{"name", "Van livery proof"}, {"billingStatus", "invoiced"}, {"assignees", tk::Json::array({{{"id", "m2"}}})}}));
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

TEST_F(BoardViewTest, AnAdministratorSeesEveryStageInOrderWithRevisionFifth)
{
    signIn("admin");
    // Counts are keyed by stage and then by project: pending has 3 + 1 = 4, and the whole board 4
    // + 1 + 2 + 1 = 8. The four pending match the four tasks of the lane reply.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":3,"p2":1},"printing":{"p2":1},"revision":{"p1":2},"blocked":{"p1":1}})");
    laneReply = ScriptedReply::json(200, richPendingLane());
    // The members are loaded before the board opens, so the assignee ids m1 and m2 in the lane can
    // be matched to members by the time the snapshots are taken.
    server().route("GET", QStringLiteral("/organizations/members"), [](const RecordedRequest &) {
        return ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ann Lee","createdAt":"2026-01-01T09:00:00Z"},
                                                       {"id":"m2","name":"Bo","createdAt":"2026-01-01T09:00:00Z"}]})");
    });
    (void)waitForTask(fixture.container.notifier(memberNotifierProvider).members());
    BoardView *board = openBoard({.selectedTaskId = 2});
    ASSERT_FALSE(board->initialLoading());
    EXPECT_EQ(statusesOf(shownLanes(board)), statusesOf(stagesFor(true)));
    ASSERT_EQ(shownLanes(board).size(), 18u);
    // Index 4 is the fifth lane, counted from zero.
    EXPECT_EQ(shownLanes(board)[4]->inputs().stage.status, S::revision);
    EXPECT_EQ(board->total(), 8);
    KanbanLane *pending = board->lane(S::pending);
    // Position 3 is the last of the four, so once it holds a task the checks on the fourth card
    // below have something to read.
    ASSERT_TRUE(oz::test::waitUntil([pending] { return pending->taskAt(3) != nullptr; }, 3000)) << "the positions in view asked for their page";
    EXPECT_EQ(pending->countText(), QStringLiteral("4"));
    EXPECT_EQ(pending->projectOf(*pending->taskAt(3))->name, QStringLiteral("Fleet wraps"));
    snapBoth(QStringLiteral("admin_1280x720"));
    resize(1920, 1080);
    snapBoth(QStringLiteral("admin_selected_1920x1080"));

    // A card's click names its task and project.
    std::optional<std::pair<int, QString>> opened;
    // The inputs are copied and one callback is swapped, because setInputs takes a whole set and a
    // fresh one would lose the projects and the selection.
    TaskListView::Inputs inputs = view->inputs();
    inputs.onTaskSelected = [&opened](int id, const QString &project) { opened = {id, project}; };
    view->setInputs(inputs);
    QListView *cards = laneCards(*pending);
    // Row 3 holds task 4, the one in project p2, so a callback that passed the wrong row or a
    // default project would show up in the pair compared below.
    const QRect fourth = cards->visualRect(cards->model()->index(3, 0));
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, fourth.center());
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, (std::pair<int, QString>{4, QStringLiteral("p2")}));
}

TEST_F(BoardViewTest, AnotherUserSeesSevenLanesWhileTheSheetKeepsFiveGroups)
{
    signIn("design");
    BoardView *board = openBoard();
    EXPECT_EQ(statusesOf(shownLanes(board)),
              (std::vector<TaskStatus>{S::pending, S::designing, S::waitingApproval, S::clientApproved, S::waitingPrinting, S::printing,
                                       S::printingCompleted}));
    snapBoth(QStringLiteral("member_1280x720"));

    board->showStageSheet();
    ASSERT_TRUE(oz::test::waitUntil([board] { return shownStageSheet(board) != nullptr; }, 2000));
    BoardStageSheet *sheet = shownStageSheet(board);
    const auto &rows = sheet->rows();
    // Group rows and stage rows share one flat list, so the groups are counted by kind.
    const auto groups = std::count_if(rows.begin(), rows.end(), [](const StageSheetRow &row) { return row.kind == StageSheetRow::Kind::group; });
    EXPECT_EQ(groups, 5);
    // One further row, five groups and the seven stages of this user make 13. Groups none of whose
    // stages this user has are still listed, and that is what the Delivery row below depends on.
    EXPECT_EQ(rows.size(), 1u + 5u + 7u) << "stages only where the user's list has them";
    EXPECT_FALSE(sheet->showAllButton()->isVisible()) << "nothing hidden yet";
    // The cap is a share of the window's height, cut down to whole pixels, so the sheet never
    // covers more than that share.
    EXPECT_LE(sheet->height(), int(fixture.window.height() * BoardStageSheet::kMaxShare));
    snapBoth(QStringLiteral("stage_sheet_1280x720"));

    const auto delivery = std::find_if(rows.begin(), rows.end(), [](const StageSheetRow &row) { return row.label == QStringLiteral("Delivery"); });
    ASSERT_NE(delivery, rows.end());
    // Activating a group row hides the stages of that group. Three statuses are stored here
    // although this user has no lane for them, so the stored choice is not limited to what the
    // user can see.
    sheet->activate(*delivery);
    EXPECT_TRUE(oz::test::waitUntil([this] { return storedJson("board_view_hidden_statuses") == tk::Json::array({"waitingDelivery", "delivery", "delivered"}); }, 2000));
    EXPECT_TRUE(runUntilIdle());
    // The row is searched for again in a fresh rows() call, since the redraw may have replaced the
    // list that the earlier iterator points into.
    const auto again = std::find_if(sheet->rows().begin(), sheet->rows().end(), [](const StageSheetRow &row) { return row.label == QStringLiteral("Delivery"); });
    EXPECT_EQ(again->mark, StageSheetRow::Mark::off) << "the sheet redrew at once";
    // isVisibleTo asks whether the button would show whenever the sheet does, so the answer does
    // not depend on the windows above the sheet.
    EXPECT_TRUE(sheet->showAllButton()->isVisibleTo(sheet));
    EXPECT_EQ(shownLanes(board).size(), 7u) << "no lane of those stages for this user";
}

TEST_F(BoardViewTest, TheStoredChoiceDropsWhatDoesNotReadAndTogglesAreStored)
{
    signIn("admin");
    // Both lists mix readable and unreadable entries. "bogus" names no status and "x" is no
    // number, so they are dropped one by one while "printing", 1 and 7 survive; a bad entry does
    // not void the list around it.
    storeList("board_view_hidden_statuses", {"printing", "bogus"});
    storeList("board_view_expanded_groups", {"1", "x", "7"});
    BoardView *board = openBoard();
    EXPECT_EQ(fixture.container.read(boardPrefsProvider).hiddenStatuses, std::vector<TaskStatus>{S::printing});
    EXPECT_EQ(fixture.container.read(boardPrefsProvider).expandedGroups, (std::vector<int>{1, 7}));
    // One of the eighteen stages is hidden, which leaves 17. Its lane still exists and is merely
    // not visible, so lane() can be asked for it.
    EXPECT_EQ(shownLanes(board).size(), 17u);
    EXPECT_EQ(board->lane(S::printing)->isVisible(), false);

    // Hiding one stage of group 0 leaves the group partly shown. The next toggle therefore shows
    // all of it, and the one after that, starting from fully shown, hides all of it.
    actions().toggleStage(S::designing);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(fixture.container.read(boardPrefsProvider).groupPartial(0));
    actions().toggleGroup(0);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(fixture.container.read(boardPrefsProvider).groupFullyOn(0)) << "a partly hidden group shows all";
    actions().toggleGroup(0);
    EXPECT_TRUE(runUntilIdle());
    // Printing comes first because it was hidden from the start, and the five stages of group 0
    // follow in their own order. Six hidden of eighteen leave the 12 lanes expected next.
    EXPECT_EQ(storedJson("board_view_hidden_statuses"), tk::Json::array({"printing", "pending", "designing", "waitingApproval", "clientApproved", "revision"}));
    EXPECT_EQ(shownLanes(board).size(), 12u);

    // Hiding empty stages adds to the hidden list rather than replacing it: a stage needs tasks
    // and must not be hidden by choice. Here no stage passes both tests.
    actions().toggleHideEmpty();
    EXPECT_TRUE(oz::test::waitUntil([this] { return storedJson("board_view_hide_empty") == tk::Json(true); }, 2000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(statusesOf(board->visibleStages()), std::vector<TaskStatus>{}) << "only pending and printing hold tasks, both hidden";
    // Showing all stages has to undo both filters, the hidden list and the hide-empty switch;
    // clearing just one would still leave lanes out.
    actions().showAllStages();
    EXPECT_TRUE(oz::test::waitUntil([this] { return storedJson("board_view_hide_empty") == tk::Json(false); }, 2000));
    EXPECT_EQ(storedJson("board_view_hidden_statuses"), tk::Json::array());
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(shownLanes(board).size(), 18u);
}

TEST_F(BoardViewTest, WhileTheCountsFirstLoadEveryLaneWaitsAndAsksNothing)
{
    signIn("admin");
    // Hide-empty is switched on in the store before the board opens, so the board starts with it.
    // Without it the count of 18 lanes below would prove nothing about loading.
    fixture.transport.host.preferences()["board_view_hide_empty"] = true;
    // The counts request gets no answer, which holds the board in its first loading state for the
    // whole test.
    countsReply = ScriptedReply::silent();
    BoardView *board = openBoard({}, 1280, 720, false);
    ASSERT_TRUE(board->initialLoading());
    ASSERT_EQ(shownLanes(board).size(), 18u) << "stages without tasks show while loading";
    for (KanbanLane *lane : shownLanes(board)) {
        // A dash stands for a count that is not known yet; a 0 here would claim that the stage is
        // empty.
        EXPECT_EQ(lane->countText(), QStringLiteral("–"));
        EXPECT_TRUE(lane->showsPlaceholders());
    }
    snapBoth(QStringLiteral("loading_1280x720"));
    // Lanes hold back their own requests until the counts are in, so an unanswered count must
    // leave the lane path untouched.
    EXPECT_EQ(requestsTo(kTaskLanePath), 0);
}

TEST_F(BoardViewTest, ACountOfNothingSaysSoAndOnlyApprovalHasTheLock)
{
    signIn("admin");
    BoardView *board = openBoard();

    // An empty message needs a known count of zero. Designing has no tasks in these counts while
    // pending does, so the pair checks both directions.
    EXPECT_TRUE(board->lane(S::designing)->showsEmpty());
    EXPECT_FALSE(board->lane(S::pending)->showsEmpty());
    // Comparing the two booleans checks both sides at once: the lock must show on the approved
    // stage and be absent on all other shown lanes. The stage name in the message tells which lane
    // failed.
    for (KanbanLane *lane : shownLanes(board))
        EXPECT_EQ(lane->showsLock(), lane->inputs().stage.status == S::clientApproved) << nameText(lane->inputs().stage.status).toStdString();
}

TEST_F(BoardViewTest, OnlyANewPeakTotalTakesTheRowBackToItsStart)
{
    signIn("admin");
    BoardView *board = openBoard();
    EXPECT_EQ(board->scrollsToStart(), 1) << "the first counts are a rise";
    QScrollBar *bar = board->laneRow()->horizontalScrollBar();
    // The row must really overflow; with a maximum of 0 the bar would stand at its start and its
    // end at once and the checks below could not tell them apart.
    ASSERT_GT(bar->maximum(), 0);
    const auto recount = [this](const char *counts) {
        countsReply = ScriptedReply::json(200, counts);
        // The reply is replaced before the fetch, and the fetch is waited for, so each recount is
        // fully applied before the next one changes the total.
        waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
        EXPECT_TRUE(runUntilIdle());
    };
    // The bar starts at its far end, so a jump back to the start cannot go unnoticed. The totals
    // then run 1, 3 and 4: 1 and 3 stay within the peak already reached, and 4 passes it.
    bar->setValue(bar->maximum());
    recount(R"({"pending":{"p1":1}})");
    recount(R"({"pending":{"p1":2},"printing":{"p2":1}})");
    EXPECT_EQ(board->scrollsToStart(), 1) << "back to the old peak is no rise";
    EXPECT_EQ(bar->value(), bar->maximum());
    recount(R"({"pending":{"p1":3},"printing":{"p2":1}})");
    EXPECT_EQ(board->scrollsToStart(), 2);
    // The scroll is waited for rather than read at once, since the bar may still be on its way
    // when the counter has already gone up.
    EXPECT_TRUE(oz::test::waitUntil([bar] { return bar->value() == 0; }, 2000));
}

TEST_F(BoardViewTest, AChangedTaskRepaintsItsLaneOnlyAndNotTheBoard)
{
    signIn("admin");
    BoardView *board = openBoard();
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(1) != nullptr; }, 3000));
    // Everything still pending from the opening has to be painted before the counts are taken, or
    // a late first paint would look like one caused by the change.
    ASSERT_TRUE(runUntilIdle());
    std::map<TaskStatus, int> paints;
    for (KanbanLane *lane : shownLanes(board))
        paints[lane->inputs().stage.status] = lane->paintCount();
    // A realtime change replaces one task of the pending lane.
    const TaskRow before = pending->taskAt(1);
    hear(TaskChangeType::updated, before->id());
    // The lane is waited on until position 1 holds a different row object from the one kept in
    // before; that is the sign that the change has reached the lane.
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(1) != before; }, 3000));
    const int boardRenders = board->boardRenders();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_GT(pending->paintCount(), paints[S::pending]);
    for (KanbanLane *lane : shownLanes(board)) {
        if (lane != pending) {
            // The other lanes must stand exactly at their earlier count, so even one extra paint
            // fails and the message names the lane.
            EXPECT_EQ(lane->paintCount(), paints[lane->inputs().stage.status]) << nameText(lane->inputs().stage.status).toStdString();
        }
    }
    EXPECT_EQ(board->boardRenders(), boardRenders) << "tasks arriving do not render the board";
}

// A lane of hundreds measures the text of the cards in view only; scrolled to its end, the
// cards that come into view take their measured heights, a name wider than its length says too.
TEST_F(BoardViewTest, ALongLaneMeasuresTheCardsInViewOnly)
{
    signIn("admin");
    constexpr int kCards = 640;
    tk::Json tasks = tk::Json::array();
    // Odd ids get 26 letters W and even ids a short name. The wide name has few characters but
    // takes two lines, so a height guessed from the length alone would be wrong for it.
    for (int id = 1; id <= kCards; ++id)
        tasks.push_back(withFields(taskJson(id), {{"name", id % 2 ? std::string(26, 'W') : "Sign " + std::to_string(id)}}));
    laneReply = ScriptedReply::json(200, bodyOf(tk::Json{{"tasks", tasks}}));
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":640}})");
    BoardView *board = openBoard();
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(kCards - 1) != nullptr; }, 5000));
    ASSERT_TRUE(runUntilIdle());
    // With 640 cards loaded, a limit of 60 fails as soon as cards far outside the view are
    // measured.
    EXPECT_LT(pending->measuredCards(), 60);

    QListView *lane = laneCards(*pending);
    lane->verticalScrollBar()->setValue(lane->verticalScrollBar()->maximum());
    ASSERT_TRUE(runUntilIdle());
    // Cards that come into view swap their estimated heights for measured ones, which can move the
    // end of the scroll range. The second jump goes to the end as it stands after that.
    lane->verticalScrollBar()->setValue(lane->verticalScrollBar()->maximum());
    ASSERT_TRUE(runUntilIdle());
    // The limit covers the cards seen at the top and those seen at the end; the hundreds scrolled
    // past in between must not be measured.
    EXPECT_LT(pending->measuredCards(), 120);
    const QModelIndex last = lane->model()->index(kCards - 1, 0);
    ASSERT_TRUE(lane->viewport()->rect().intersects(lane->visualRect(last))) << "the last card is in view";
    const TaskRow task = pending->taskAt(kCards - 1);
    const int measured = measuredHeight(*pending, *task);
    // The last row has the body inset below its card instead of the gap to a next card, so its
    // height is the card plus kBodyInset.
    EXPECT_EQ(lane->visualRect(last).height(), measured + KanbanLane::kBodyInset);
    // Index 638 holds task 639, an odd id and so one of the wide names. As a row in the middle of
    // the lane it adds just the card gap.
    const QModelIndex oddOne = lane->model()->index(kCards - 2, 0);
    const TaskRow wide = pending->taskAt(kCards - 2);
    EXPECT_EQ(lane->visualRect(oddOne).height(),
              measuredHeight(*pending, *wide) + KanbanLane::kCardGap)
        << "two lines of wide letters";
    // QRect's bottom() is top + height - 1, so a row at top 100 with height 50 ends at 149 and the
    // next must start at 150. The rows touch without overlap or hole.
    EXPECT_EQ(lane->visualRect(oddOne).bottom() + 1, lane->visualRect(last).top());
}

// A burst of realtime changes while the board shows: the lane renders once for all of them,
// and each card shows its task's last change, in the order the changes came.
TEST_F(BoardViewTest, ABurstOfChangesRendersTheLaneOnceWithEachCardsLastChange)
{
    signIn("admin");
    BoardView *board = openBoard();
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(1) != nullptr; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    const int renders = view->bodyRenders();
    // The event goes straight out through the feed, and the three calls below follow one another
    // without a wait in between, so they form one burst.
    const auto renamed = [this](int id, const char *name) {
        TaskChangeEvent event;
        event.type = TaskChangeType::updated;
        event.taskId = id;
        event.task = Task::fromJson(withFields(taskJson(id), {{"name", name}}));
        emit feed->taskChanges(event);
    };
    renamed(1, "Banner");
    renamed(2, "Decal");
    renamed(1, "Window graphics");
    // Any new name ends this wait, even the passing "Banner", so the checks after it still tell
    // whether the last change won.
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(0)->name != QStringLiteral("Task 1"); }, 3000));
    ASSERT_TRUE(runUntilIdle());
    // Three changes may cost one render. Task 1 was changed twice and must end as "Window
    // graphics", the later of its two names.
    EXPECT_EQ(view->bodyRenders(), renders + 1);
    EXPECT_EQ(pending->taskAt(0)->name, QStringLiteral("Window graphics"));
    EXPECT_EQ(pending->taskAt(1)->name, QStringLiteral("Decal"));
}

// A card lays its name out once: repainting the board shapes no text again, and a renamed task's
// card shows its new name, wrapped to the lines it takes.
TEST_F(BoardViewTest, ARepaintLaysNoNameOutAgainAndARenamedCardTakesItsNewName)
{
    signIn("admin");
    BoardView *board = openBoard();
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(1) != nullptr; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    const int laidOut = pending->namesLaidOut();
    // Without this, a counter that never moved would pass the comparisons below as 0 against 0.
    EXPECT_GT(laidOut, 0);
    QListView *lane = laneCards(*pending);
    // repaint() paints at once, unlike update(), so the counter can be read straight after without
    // running the event loop.
    lane->viewport()->repaint();
    board->window()->repaint();
    EXPECT_EQ(pending->namesLaidOut(), laidOut) << "a repaint lays no name out";

    const int oneLine = lane->visualRect(lane->model()->index(0, 0)).height();
    TaskChangeEvent event;
    event.type = TaskChangeType::updated;
    event.taskId = 1;
    event.task = Task::fromJson(withFields(taskJson(1), {{"name", "Window graphics for the corner shop, front and side panes"}}));
    emit feed->taskChanges(event);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(0)->name.startsWith(QStringLiteral("Window")); }, 3000));
    ASSERT_TRUE(runUntilIdle());
    lane->viewport()->repaint();
    EXPECT_GT(pending->namesLaidOut(), laidOut) << "the new name is laid out";
    const TaskRow renamed = pending->taskAt(0);
    // The first row carries the body inset above its card as well as the gap below it, so both are
    // added to the measured height.
    EXPECT_EQ(lane->visualRect(lane->model()->index(0, 0)).height(), measuredHeight(*pending, *renamed) + KanbanLane::kBodyInset + KanbanLane::kCardGap);
    EXPECT_GT(lane->visualRect(lane->model()->index(0, 0)).height(), oneLine) << "the long name wraps";
    // The count is taken afresh, because the new name was laid out in between; from here a repaint
    // must again cost nothing.
    const int afterRename = pending->namesLaidOut();
    lane->viewport()->repaint();
    EXPECT_EQ(pending->namesLaidOut(), afterRename);
}

// A lane of long-named cards that overflows the window scrolls: its cards are measured once, at
// the width the scroll bar leaves them, so that each name stays above its project line inside its
// card; a width change of the window, which leaves the lane its width, lays no name out again.
TEST_F(BoardViewTest, AScrollingLaneMeasuresItsCardsOnceAtTheWidthTheyArePaintedAt)
{
    signIn("admin");
    constexpr int kCards = 14;
    laneReply = longNamedTasks(kCards);
    // The count matches the 14 tasks in the lane reply, so the wait for position 13 can be met.
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":14}})");
    BoardView *board = openBoard({.projects = longNamedProjects()});
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(kCards - 1) != nullptr; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    QScrollBar *scrollBar = laneCards(*pending)->verticalScrollBar();
    ASSERT_TRUE(scrollBar->isVisible());
    EXPECT_GT(scrollBar->maximum(), 0) << "the lane scrolls";
    // If a card were first measured at full width and again once the scroll bar had taken its
    // share, there would be more layouts than measured cards.
    EXPECT_EQ(pending->namesLaidOut(), pending->measuredCards()) << "no card is measured at two widths";
    // A minimum is set on the returned number so that the check cannot pass with hardly a card in
    // view.
    EXPECT_GE(expectCardsHoldTheirNames(*pending), 3);

    const int laidOut = pending->namesLaidOut();
    // The height stays at 720 and just the width changes, there and back. A new height would bring
    // other cards into view and add layouts of its own.
    resize(1000, 720);
    ASSERT_TRUE(runUntilIdle());
    resize(1280, 720);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(pending->namesLaidOut(), laidOut) << "the lane kept its width";
    EXPECT_GE(expectCardsHoldTheirNames(*pending), 3);
    scrollBar->setValue(scrollBar->maximum());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_GE(expectCardsHoldTheirNames(*pending), 3) << "scrolled to the end";
    // Scrolling brings in cards not seen before, so the total may have grown since laidOut was
    // read. What must still hold is one layout for each measured card.
    EXPECT_EQ(pending->namesLaidOut(), pending->measuredCards());
    scrollBar->setValue(0);
    snapBoth(QStringLiteral("scrolling_lane_1280x720"));
}

// A lane its cards fit shows no scroll bar and gives them its full width; a window too low for
// them makes it scroll, its cards narrowed beside the bar, and back at full height it fits again.
TEST_F(BoardViewTest, ALaneScrollsOnlyWhileItsCardsOverflowTheWindowAndTheirWidthFollows)
{
    signIn("admin");
    BoardView *board = openBoard({.projects = longNamedProjects()});
    KanbanLane *pending = board->lane(S::pending);
    ASSERT_TRUE(oz::test::waitUntil([&] { return pending->taskAt(1) != nullptr; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    QScrollBar *scrollBar = laneCards(*pending)->verticalScrollBar();
    // A card at full width fills the lane except for one inset on the left and one on the right.
    constexpr int kFullWidth = KanbanLane::kWidth - 2 * KanbanLane::kBodyInset;
    EXPECT_FALSE(scrollBar->isVisible());
    EXPECT_EQ(pending->cardWidth(), kFullWidth);
    EXPECT_EQ(expectCardsHoldTheirNames(*pending), 2);

    // At a height of 340 the two cards no longer fit, so the bar appears and takes its width from
    // them; at 720 the bar goes and they must get that width back.
    resize(1280, 340);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(scrollBar->isVisible());
    EXPECT_GT(scrollBar->maximum(), 0);
    EXPECT_LT(pending->cardWidth(), kFullWidth);
    EXPECT_GE(expectCardsHoldTheirNames(*pending), 1);
    snapBoth(QStringLiteral("low_window_1280x340"));

    resize(1280, 720);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(scrollBar->isVisible());
    EXPECT_EQ(pending->cardWidth(), kFullWidth);
    EXPECT_EQ(expectCardsHoldTheirNames(*pending), 2);
}

// A task moved while the socket was away was never pushed: once the socket is back, the board
// shows where it is now.
TEST_F(BoardViewTest, AfterAReconnectATaskMovedMeanwhileShowsWhereItIsNow)
{
    signIn("admin");
    std::map<QString, tk::Json> lanes{{QStringLiteral("designing"), tk::Json::array({taskJson(1, "designing")})}};
    // The handler refers to the map itself, so replacing the map's content later changes what the
    // server answers without a new route. Stages not in the map get an empty list.
    server().route("GET", kTaskLanePath, [&lanes](const RecordedRequest &request) {
        // The stage is what follows "status=" up to the next "&": "a=1&status=designing&b=2" first
        // gives "designing&b=2" and then "designing".
        const QString stage = request.query.section(QStringLiteral("status="), 1).section('&', 0, 0);
        const auto held = lanes.find(stage);
        return ScriptedReply::json(200, bodyOf({{"tasks", held == lanes.end() ? tk::Json::array() : held->second}}));
    });
    countsReply = ScriptedReply::json(200, R"({"designing":{"p1":1}})");
    BoardView *board = openBoard();
    KanbanLane *designing = board->lane(S::designing);
    ASSERT_TRUE(oz::test::waitUntil([&] { return designing->taskAt(0) != nullptr; }, 3000));

    // The move happens on the server alone, in both the lanes and the counts, and no task change
    // is sent. The reconnect signal below is the one hint the board gets.
    lanes = {{QStringLiteral("completed"), tk::Json::array({taskJson(1, "completed")})}};
    countsReply = ScriptedReply::json(200, R"({"completed":{"p1":1}})");
    emit feed->reconnected();
    ASSERT_TRUE(oz::test::waitUntil([&] { return board->lane(S::completed)->countText() == QStringLiteral("1"); }, 3000));
    // Both the count and the task have to go: a lane that refreshed its number but kept its old
    // rows would still show the task in two places.
    EXPECT_TRUE(oz::test::waitUntil([&] { return designing->countText() == QStringLiteral("0") && !designing->taskAt(0); }, 3000))
        << "the task no longer shows under Designing";
}

} // namespace
} // namespace oz::test
