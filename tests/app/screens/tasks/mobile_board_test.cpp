#include "screens/tasks/mobile_board.h"

#include "components/haptics.h"
#include "screens/tasks/board_empty_panel.h"
#include "screens/tasks/board_stage_sheet.h"
#include "screens/tasks/stage_pager.h"
#include "screens/tasks/board_stage_pill.h"
#include "screens/tasks/stages_button.h"
#include "tests/app/screens/tasks/board_fixture.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace oz::test {
namespace {

// The board at phone width with the stored choice read.
class MobileBoardTest : public BoardFixture
{
protected:
    MobileBoardTest() { signIn("admin"); }

    MobileBoard *openPhoneBoard(bool awaitCounts = true)
    {
        board = openBoard({}, 390, 844, awaitCounts);
        EXPECT_TRUE(board->mobileBoard());
        return board->mobileBoard();
    }
    void recount(const char *counts)
    {
        countsReply = ScriptedReply::json(200, counts);
        waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).fetchMetadataCounts());
        EXPECT_TRUE(runUntilIdle());
    }
    [[nodiscard]] int pageOf(TaskStatus status) const
    {
        const auto &stages = board->visibleStages();
        const auto found = std::find_if(stages.begin(), stages.end(), [status](const DesignStageInfo &stage) { return stage.status == status; });
        return found == stages.end() ? -1 : int(found - stages.begin());
    }
    [[nodiscard]] TaskStatus shownStage() const { return board->visibleStages().at(std::size_t(board->mobileBoard()->currentPage())).status; }

    // A finger's drag across the shown lane, `pages` page widths to the left, then let go.
    void swipe(qreal pages)
    {
        StagePager *pager = board->mobileBoard()->pager();
        auto *lane = static_cast<KanbanLane *>(pager->pageAt(pager->page()));
        QWidget *surface = laneCards(*lane)->isVisible() ? laneCards(*lane)->viewport() : static_cast<QWidget *>(lane);
        const QPoint from(surface->width() * 3 / 4, surface->height() / 3);
        // The page follows the pointer, so the pointer's screen position is taken from where
        // the page was when pressed, as a real pointer's would be.
        const QPointF screenOrigin = surface->mapToGlobal(QPointF(0, 0));
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        const int steps = 6;
        for (int step = 1; step <= steps; ++step) {
            const QPointF at = QPointF(from) - QPointF(pager->pageWidth() * pages * step / steps, 0);
            QMouseEvent move(QEvent::MouseMove, at, screenOrigin + at, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(surface, &move);
        }
        const QPointF end = QPointF(from) - QPointF(pager->pageWidth() * pages, 0);
        QMouseEvent release(QEvent::MouseButtonRelease, end, screenOrigin + end, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(surface, &release);
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_TRUE(runUntilIdle());
    }

    void snapPhone(const QString &name)
    {
        // The strip's centring starts after the frame.
        EXPECT_TRUE(runUntilIdle());
        snapBoth(QStringLiteral("phone_%1_390x844").arg(name));
    }

    BoardView *board = nullptr;
};

TEST_F(MobileBoardTest, WhileLoadingItShowsTheFirstPageThenTheFirstCountsMoveItOnceWithoutAnimation)
{
    countsReply = ScriptedReply::silent();
    MobileBoard *mobile = openPhoneBoard(false);
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->currentPage(), 0);
    EXPECT_FALSE(mobile->paging().settled);
    const std::vector<BoardStagePill *> pills = inLayoutOrder<BoardStagePill>(mobile);
    ASSERT_EQ(pills.size(), 18u);
    for (const BoardStagePill *pill : pills)
        EXPECT_EQ(pill->countText(), QStringLiteral("–"));
    EXPECT_EQ(pills.front()->accessibleName(), "Initialized, loading tasks");
    EXPECT_TRUE(pills.front()->isChecked()) << "the selected pill";
    EXPECT_FALSE(pills[1]->isChecked());
    EXPECT_EQ(mobile->stagesButton()->accessibleName(), "Stages");
    snapPhone(QStringLiteral("loading"));

    Haptics::clearRecord();
    recount(R"({"designing":{"p1":0},"printing":{"p2":3},"completed":{"p1":2}})");
    EXPECT_EQ(mobile->currentPage(), pageOf(S::printing));
    EXPECT_EQ(mobile->pager()->page(), mobile->currentPage());
    EXPECT_FALSE(mobile->pager()->isMoving()) << "a jump, not a slide";
    EXPECT_EQ(mobile->pager()->position(), qreal(mobile->currentPage()));
    EXPECT_EQ(mobile->pageRows(), 1) << "the same stages keep their row";
    EXPECT_TRUE(Haptics::recorded().empty()) << "nobody landed on it";
    EXPECT_FALSE(board->mobileStage()) << "a move of the board's own is not told";
    BoardStagePill *printing = inLayoutOrder<BoardStagePill>(mobile)[std::size_t(pageOf(S::printing))];
    EXPECT_EQ(printing->accessibleName(), "Printing, 3 tasks");
    EXPECT_TRUE(printing->isChecked());
    EXPECT_EQ(inLayoutOrder<BoardStagePill>(mobile)[1]->accessibleName(), "Designing, 0 tasks");
    auto *lane = static_cast<KanbanLane *>(mobile->page(S::printing));
    ASSERT_TRUE(lane);
    EXPECT_TRUE(lane->inputs().fill);
    EXPECT_EQ(lane->countText(), "3");
    ASSERT_TRUE(oz::test::waitUntil([lane] { return lane->taskAt(0) != nullptr; }, 3000)) << "the page's lane asked for its tasks";
    EXPECT_GT(lane->width(), 300) << "the lane fills its page";
    snapPhone(QStringLiteral("settled"));

    recount(R"({"pending":{"p1":2},"printing":{"p2":3}})");
    EXPECT_EQ(mobile->currentPage(), pageOf(S::printing)) << "later counts never move it";
}

TEST_F(MobileBoardTest, CountsKnownAtCreationOpenOnTheFirstStageWithTasksOrOnTheFirst)
{
    countsReply = ScriptedReply::json(200, R"({"waitingApproval":{"p1":1}})");
    // Opened wide, so that the counts are in before the phone board is made.
    board = openBoard({}, 1280, 844);
    ASSERT_FALSE(board->mobileBoard());
    resize(390, 844);
    MobileBoard *mobile = board->mobileBoard();
    ASSERT_TRUE(mobile);
    EXPECT_EQ(shownStage(), S::waitingApproval);
    EXPECT_TRUE(mobile->paging().settled);

    resize(1280, 844);
    recount("{}");
    resize(390, 844);
    ASSERT_TRUE(board->mobileBoard());
    EXPECT_EQ(board->mobileBoard()->currentPage(), 0) << "no stage has tasks";
}

TEST_F(MobileBoardTest, ASwipeClicksCentresThePillTellsTheBoardAndTheStageComesBackAfterWidening)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"printing":{"p2":1}})");
    MobileBoard *mobile = openPhoneBoard();
    ASSERT_EQ(mobile->currentPage(), 0);
    // Further along the strip, so that centring its pill scrolls it.
    mobile->pager()->jumpTo(8);
    mobile->onPage(8);
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    Haptics::clearRecord();
    swipe(0.6);
    EXPECT_EQ(mobile->currentPage(), 9);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    EXPECT_EQ(board->mobileStage(), board->visibleStages()[9].status);
    BoardStagePill *pill = inLayoutOrder<BoardStagePill>(mobile)[9];
    EXPECT_TRUE(pill->isChecked());
    const QScrollArea *strip = mobile->strip();
    const int centre = pill->geometry().center().x() - strip->horizontalScrollBar()->value();
    EXPECT_NEAR(centre, strip->viewport()->width() / 2, 1) << "the pill sits in the middle";

    // A short drag goes back to the page it left.
    swipe(0.2);
    EXPECT_EQ(mobile->currentPage(), 9);

    const TaskStatus landed = board->visibleStages()[9].status;
    resize(1280, 844);
    EXPECT_FALSE(board->mobileBoard()) << "released at desktop width";
    resize(390, 844);
    ASSERT_TRUE(board->mobileBoard());
    EXPECT_EQ(shownStage(), landed);
    EXPECT_EQ(board->mobileBoard()->pager()->page(), board->mobileBoard()->currentPage());
}

TEST_F(MobileBoardTest, TappingAPillSlidesToItsPage)
{
    MobileBoard *mobile = openPhoneBoard();
    Haptics::clearRecord();
    inLayoutOrder<BoardStagePill>(mobile)[3]->click();
    EXPECT_TRUE(mobile->pager()->isMoving()) << "over 300 ms";
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_EQ(mobile->currentPage(), 3);
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    EXPECT_TRUE(inLayoutOrder<BoardStagePill>(mobile)[3]->isChecked());
}

TEST_F(MobileBoardTest, HidingTheShownStageKeepsItsPositionInAFreshRowAndHidingAllShowsTheEmptyState)
{
    MobileBoard *mobile = openPhoneBoard();
    inLayoutOrder<BoardStagePill>(mobile)[2]->click();
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    ASSERT_EQ(shownStage(), S::waitingApproval);
    QPointer<QWidget> oldPage = mobile->page(S::waitingApproval);

    actions().toggleStage(S::waitingApproval);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(mobile->currentPage(), 2) << "the same position";
    EXPECT_EQ(shownStage(), S::clientApproved);
    EXPECT_EQ(mobile->pageRows(), 2) << "a fresh page row";
    EXPECT_EQ(mobile->pager()->page(), 2);
    EXPECT_EQ(inLayoutOrder<BoardStagePill>(mobile).size(), 17u);
    EXPECT_TRUE(mobile->stagesButton()->filtersActive());
    EXPECT_EQ(mobile->stagesButton()->accessibleName(), "Stages, some hidden");
    EXPECT_TRUE(oz::test::waitUntil([&oldPage] { return oldPage.isNull(); }, 2000)) << "the old row goes after the frame";
    snapPhone(QStringLiteral("filters_active"));

    for (int group = 0; group < 5; ++group)
        if (fixture.container.read(boardPrefsProvider).groupFullyOn(group) || fixture.container.read(boardPrefsProvider).groupPartial(group))
            actions().toggleGroup(group);
    ASSERT_TRUE(runUntilIdle());
    // A partly hidden group shows all first: toggle again what is still shown.
    for (int group = 0; group < 5; ++group)
        if (fixture.container.read(boardPrefsProvider).groupFullyOn(group))
            actions().toggleGroup(group);
    ASSERT_TRUE(runUntilIdle());
    ASSERT_TRUE(board->visibleStages().empty());
    EXPECT_EQ(mobile->currentPage(), 0);
    EXPECT_TRUE(inLayoutOrder<BoardStagePill>(mobile).empty()) << "an empty strip";
    EXPECT_TRUE(mobile->isAncestorOf(board->emptyPanel()));
    EXPECT_TRUE(board->emptyPanel()->isVisible());
    EXPECT_TRUE(mobile->stagesButton()->filtersActive()) << "the dot";
    snapPhone(QStringLiteral("empty"));

    // Widening hands the panel back to the board's own row.
    resize(1280, 844);
    EXPECT_FALSE(board->mobileBoard());
    EXPECT_TRUE(board->emptyPanel()->isVisible());
    actions().showAllStages();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(board->emptyPanel()->isVisible());
}

TEST_F(MobileBoardTest, WithOnlyStagesWithTasksTheShownStageLosingItsLastTaskShowsThePageAtItsPosition)
{
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":2},"designing":{"p1":1},"printing":{"p2":1}})");
    fixture.transport.host.preferences()["board_view_hide_empty"] = true;
    MobileBoard *mobile = openPhoneBoard();
    ASSERT_EQ(statusesOf(board->visibleStages()), (std::vector<TaskStatus>{S::pending, S::designing, S::printing}));
    inLayoutOrder<BoardStagePill>(mobile)[1]->click();
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    ASSERT_EQ(shownStage(), S::designing);
    const int rows = mobile->pageRows();

    recount(R"({"pending":{"p1":2},"printing":{"p2":1}})");
    EXPECT_EQ(mobile->currentPage(), 1);
    EXPECT_EQ(shownStage(), S::printing);
    EXPECT_EQ(mobile->pageRows(), rows + 1) << "the stage gone, a fresh row";
}

// A page of long-named cards that scrolls measures each card once, at the width the scroll bar
// leaves it; a wider window wraps the names once more at the page's new width, and no name runs
// into its project line at either.
TEST_F(MobileBoardTest, APageOfCardsThatScrollsMeasuresThemAtThePaintedWidthAgainOnlyWhenItChanges)
{
    laneReply = longNamedTasks(14);
    countsReply = ScriptedReply::json(200, R"({"pending":{"p1":14}})");
    board = openBoard({.projects = longNamedProjects()}, 390, 844);
    ASSERT_TRUE(board->mobileBoard());
    ASSERT_EQ(shownStage(), S::pending);
    auto *lane = static_cast<KanbanLane *>(board->mobileBoard()->page(S::pending));
    ASSERT_TRUE(oz::test::waitUntil([&] { return lane->taskAt(13) != nullptr; }, 3000));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_GT(laneCards(*lane)->verticalScrollBar()->maximum(), 0) << "the page scrolls";
    EXPECT_EQ(lane->namesLaidOut(), lane->measuredCards());
    EXPECT_GE(expectCardsHoldTheirNames(*lane), 3);
    snapPhone(QStringLiteral("long_names"));

    const int width = lane->cardWidth();
    const int laidOut = lane->namesLaidOut();
    resize(600, 844);
    ASSERT_TRUE(waitForAnimationsToEnd(fixture.window));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_GT(lane->cardWidth(), width);
    EXPECT_LE(lane->namesLaidOut() - laidOut, lane->measuredCards()) << "each card in view laid out once at the new width";
    EXPECT_GE(expectCardsHoldTheirNames(*lane), 3);
    const int atNewWidth = lane->namesLaidOut();
    resize(600, 700);
    ASSERT_TRUE(runUntilIdle());
    laneCards(*lane)->viewport()->repaint();
    EXPECT_EQ(lane->namesLaidOut(), atNewWidth) << "a lower window keeps the cards' width";
}

TEST_F(MobileBoardTest, TheStagesButtonOpensTheStageSheet)
{
    MobileBoard *mobile = openPhoneBoard();
    mobile->stagesButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownStageSheet(board) != nullptr; }, 2000));
    snapPhone(QStringLiteral("stage_sheet"));
}

} // namespace
} // namespace oz::test
