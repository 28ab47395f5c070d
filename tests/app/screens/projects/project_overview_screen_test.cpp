/*
 * Drives the project overview through a scripted task list, synthetic mouse events on its canvas
 * and a fake clock, then reads the outcome back from the board, the shown texts and the header.
 * Tasks are served and loaded through the notifier, and the open screen turns them into rows with
 * one starting block each. Moves, added blocks and links live on the board alone, so reloading the
 * tasks must merge with them rather than replace them. Pointer positions are worked out from the
 * blocks' current geometry, which is why a screen with rows has to be open before a drag or hover.
 */
#include "screens/projects/completion_ring.h"
#include "screens/projects/desktop_project_overview_screen.h"
#include "screens/projects/timeline_canvas.h"
#include "screens/projects/timeline_day_header.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/snapshot.h"

#include <toolkit/async/fake_clock.h>

#include <QScrollArea>
#include <QToolTip>

namespace oz::test {
namespace {

using namespace timeline;

// Horizontal points per day on the canvas: a drag of 144 points moves a block by two days.
constexpr int kOverviewStep = 72; // one day

class ProjectOverviewTest : public ProjectsScreenTest
{
protected:
    // Replaces the reply for the task list and loads it to the end, then lets pending events run
    // so that an open screen has taken in the new rows. A second call in a test acts as a change
    // on the server.
    void serveTasks(const tk::Json &tasks)
    {
        server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks)));
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
        QCoreApplication::processEvents();
    }

    // Remembers the new screen in the fixture's pointer, which the canvas, block and drag helpers
    // all go through. The events run before returning so that the page is ready for geometry and
    // mouse input.
    DesktopProjectOverviewScreen *openOverview(std::optional<QString> projectId, ProjectRow project, ScreenTheme theme = ScreenTheme{})
    {
        overview = new DesktopProjectOverviewScreen(fixture.container.ref(), std::move(projectId), std::move(project), std::move(theme));
        (void)fixture.navigator->push(overview, QStringLiteral("/overview"));
        QCoreApplication::processEvents();
        return overview;
    }

    DesktopProjectOverviewScreen *openSpring(ScreenTheme theme = ScreenTheme{})
    {
        return openOverview(QStringLiteral("p1"), makeProject({.id = "p1", .name = "Spring windows", .description = "Twelve window panels"}), std::move(theme));
    }

    [[nodiscard]] TimelineCanvas *canvas() const { return overview->canvas(); }
    // Neither index is checked: the row and the block must already be on the board.
    [[nodiscard]] const PipelineSegment &segment(int row, int index = 0) const
    {
        return overview->board().rows()[std::size_t(row)].segments[std::size_t(index)];
    }
    // The box follows the block, so it has to be asked for again after each move or resize.
    [[nodiscard]] QRectF bar(int row, int index = 0) const { return segmentBox(segment(row, index), row).bar; }

    // A drag with the primary button from `from`, `steps` moves of `dx` points each.
    void drag(QPointF from, int dx, int steps)
    {
        // Mouse events take whole points, so the start is rounded once and the steps are added to
        // that. The release falls on the last move's position and adds no distance.
        QPoint at = from.toPoint();
        QTest::mousePress(canvas(), Qt::LeftButton, {}, at);
        for (int step = 0; step < steps; ++step) {
            at.rx() += dx;
            QTest::mouseMove(canvas(), at);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at);
    }

    // A press on `from`, one move to `to` and the release there.
    void dragTo(QPointF from, QPointF to)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from.toPoint());
        QTest::mouseMove(canvas(), to.toPoint());
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to.toPoint());
    }

    // The pointer resting at `point` with no button held.
    void hoverAt(QPointF point)
    {
        // Built by hand so that the event surely carries no pressed button, which makes it a hover
        // and not part of a drag.
        QMouseEvent move(QEvent::MouseMove, point, canvas()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
    }

    // Null until openOverview runs; after a pop it must be set by another open before the helpers
    // are used again.
    DesktopProjectOverviewScreen *overview = nullptr;
};

TEST_F(ProjectOverviewTest, RowsFollowTheProjectsTasksInListOrder)
{
    // Task 9 belongs to p2 and must not get a row. The others keep the served order 3, 1, 2, not
    // the order of their ids.
    serveTasks(tk::Json::array({taskJson(3, "designing", "p1"), taskJson(1, "completed", "p1"), taskJson(9, "designing", "p2"),
                                taskJson(2, "printing", "p1")}));
    openSpring();
    // Each task starts with a single block from day 1 lasting 4 days. A completed task gets an
    // installing block.
    const std::vector<ProjectTask> expected{{"3", "Task 3", {{"seg-3-init", TaskStatus::designing, 1, 4}}},
                                            {"1", "Task 1", {{"seg-1-init", TaskStatus::installing, 1, 4}}},
                                            {"2", "Task 2", {{"seg-2-init", TaskStatus::printing, 1, 4}}}};
    EXPECT_EQ(overview->board().rows(), expected);
    EXPECT_EQ(canvas()->height(), 3 * 54);
    // Day 1 begins at 240 + 72 = 312 and four days are 4 * 72 = 288 wide. The bar sits 11 points
    // down in its 54-point row.
    EXPECT_EQ(bar(0), QRectF(312, 11, 288, 32)) << "day 1 (tomorrow) over four columns";
    const QStringList texts = overview->shownTexts();
    for (const char *text : {"PROJECT", "Spring windows", "PROJECT OBJECTIVE", "Twelve window panels", "COMPLETION METRIC", "33%",
                             "1 of 3 Tasks Done", "2 open assignments", "Project Timeline - Interactive Gantt Chart",
                             "Click and drag directly from end nodes (●) to link task layers"})
        EXPECT_TRUE(texts.contains(text)) << text;

    // An edited block, then the server renames one task and drops another.
    drag(bar(1).center(), kOverviewStep, 2);
    // Task 1 was dragged from day 1 to day 3 and must stay there, since the reload brings a new
    // name for task 3 and no task 2 but nothing about blocks. With one of two tasks done the
    // metric becomes 50%.
    serveTasks(tk::Json::array({withFields(taskJson(3, "designing", "p1"), {{"name", "Door decals"}}), taskJson(1, "completed", "p1")}));
    const std::vector<ProjectTask> after{{"3", "Door decals", {{"seg-3-init", TaskStatus::designing, 1, 4}}},
                                         {"1", "Task 1", {{"seg-1-init", TaskStatus::installing, 3, 4}}}};
    EXPECT_EQ(overview->board().rows(), after);
    EXPECT_TRUE(overview->shownTexts().contains("50%"));
}

TEST_F(ProjectOverviewTest, OpenedBeforeTheTasksArriveFillsInWhenTheyDo)
{
    // The shell's first load of the tasks is still on its way as the overview opens.
    openSpring();
    EXPECT_TRUE(overview->shownTexts().contains("No project tasks to show on layout timeline."));
    // Asks for visibility relative to the screen, so the answer does not depend on whether the
    // window itself is shown.
    EXPECT_FALSE(overview->chartScroll()->isVisibleTo(overview));

    serveTasks(tk::Json::array({taskJson(3, "designing", "p1"), taskJson(1, "completed", "p1"), taskJson(9, "designing", "p2")}));
    ASSERT_EQ(overview->board().rows().size(), 2u);
    EXPECT_EQ(overview->board().rows()[0].name, "Task 3");
    EXPECT_TRUE(overview->chartScroll()->isVisibleTo(overview));
    const QStringList texts = overview->shownTexts();
    EXPECT_FALSE(texts.contains("No project tasks to show on layout timeline."));
    for (const char *text : {"50%", "1 of 2 Tasks Done", "1 open assignments"})
        EXPECT_TRUE(texts.contains(text)) << text;
}

TEST_F(ProjectOverviewTest, AnotherProjectStartsTheSketchAfresh)
{
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1"), taskJson(2, "designing", "p1"), taskJson(5, "printing", "p2")}));
    openSpring();
    // The last argument of nodeCentre picks the node: false for the block's end, true for its
    // start. This links the end of row 0 to the start of row 1.
    dragTo(nodeCentre(segment(0), 0, false), nodeCentre(segment(1), 1, true));
    ASSERT_EQ(overview->board().links().size(), 1u);

    // The same screen is reused, so rows and links of p1 must both go; a link left behind would
    // name blocks that are no longer on the board.
    overview->setProject(QStringLiteral("p2"), makeProject({.id = "p2", .name = "Harbour"}));
    EXPECT_EQ(overview->board().rows(), (std::vector<ProjectTask>{{"5", "Task 5", {{"seg-5-init", TaskStatus::printing, 1, 4}}}}));
    EXPECT_TRUE(overview->board().links().empty());
    overview->setProject(std::nullopt, nullptr);
    EXPECT_TRUE(overview->shownTexts().contains("Select a project to view operational intelligence insights."));
}

TEST_F(ProjectOverviewTest, DragsInDaySteps)
{
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1")}));
    openSpring();
    struct Expect {
        double start, duration;
    };
    // Compares the one block's start and length after each drag. The cases build on each other, so
    // their order matters: every drag starts from the state that the previous one left.
    const auto check = [this](const char *name, Expect expected) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(segment(0).startDay, expected.start);
        EXPECT_DOUBLE_EQ(segment(0).durationDays, expected.duration);
    };
    // These are functions rather than stored points because the block moves between drags. The
    // handles are taken 4 points inside the bar's ends, at half of its 32-point height.
    const auto middle = [this] { return bar(0).center(); };
    const auto leftHandle = [this] { return bar(0).topLeft() + QPointF(4, 16); };
    const auto rightHandle = [this] { return bar(0).topRight() + QPointF(-4, 16); };

    // Five days left from day 1 would be day -4; the block stops at 0 and keeps its length.
    drag(middle(), -kOverviewStep, 5);
    check("middle_far_left_stops_at_day_0", {0, 4});
    drag(middle(), kOverviewStep, 2);
    check("middle_back_right_at_once", {2, 4});
    // The right end stays at day 6 while the start moves from 2 to 5, which leaves one day. The
    // next step would leave zero days and is refused.
    drag(leftHandle(), kOverviewStep, 5);
    check("left_handle_keeps_more_than_a_tenth", {5, 1});
    drag(leftHandle(), -kOverviewStep, 4);
    check("left_handle_back", {1, 5});
    // A single move of 108 points, or one and a half days, would put the start below day 0. The
    // block stays as it was instead of being stretched to start 0 and 6 days.
    drag(leftHandle(), -kOverviewStep * 3 / 2, 1);
    check("left_handle_below_day_0_ignored_not_clamped", {1, 5});
    // The length shrinks from 5 days to 1; the step to zero is refused and the start does not
    // move.
    drag(rightHandle(), -kOverviewStep, 6);
    check("right_handle_keeps_more_than_a_tenth", {1, 1});
    drag(middle(), kOverviewStep, 40);
    check("past_day_thirty", {41, 1});
    // The width is 240 + 30 * 72 = 2400, although the block now starts on day 41. A move has no
    // upper limit.
    EXPECT_EQ(canvas()->width(), 2400) << "the chart does not grow";
}

TEST_F(ProjectOverviewTest, HoverShowsTheAddButtonAtARowsLastBlockForAMoment)
{
    // The button's delay and the ids of added blocks both follow this clock, so nothing here
    // depends on real time.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 6), QTime(10, 0)));
    serveTasks(tk::Json::array({taskJson(1, "printing", "p1"), taskJson(2, "designing", "p1")}));
    openSpring();
    const ConsoleCapture console;

    hoverAt(bar(0).center());
    EXPECT_EQ(overview->board().hovered().value("1"), "seg-1-init");
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(canvas()->toolTipAt(bar(0).center()), "PRINTING: 4.0 days");
    // Three points from the left edge falls on the resize handle, where the cursor changes from
    // moving to sizing.
    hoverAt(bar(0).topLeft() + QPointF(3, 10));
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeHorCursor);
    hoverAt(nodeCentre(segment(0), 0, false));
    EXPECT_EQ(canvas()->cursor().shape(), Qt::DragLinkCursor);

    hoverAt({2000, 27}); // off the block: the button stays for 800 ms
    // Stops one millisecond short of the delay, so the next step of 1 ms tests the exact moment at
    // which the button goes.
    clock.advance(std::chrono::milliseconds(799));
    EXPECT_TRUE(showsAddButton(overview->board().rows()[0], overview->board().hovered()));
    clock.advance(std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(showsAddButton(overview->board().rows()[0], overview->board().hovered()));

    // After a printing block, three days of installing from its end; after that, installing again.
    hoverAt(bar(0).center());
    const QPointF add = addButtonRect(segment(0), 0).center();
    // The pointer goes from the block to its button with no clock time passing, so the row still
    // counts as hovered when the click comes.
    hoverAt(add);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, add.toPoint());
    ASSERT_EQ(overview->board().rows()[0].segments.size(), 2u);
    // The first block covers day 1 to 5, so the new one starts at 5. Its id is built from the
    // clock's milliseconds.
    EXPECT_EQ(segment(0, 1), (PipelineSegment{QStringLiteral("seg-%1").arg(clock.now().toMSecsSinceEpoch()), TaskStatus::installing, 5, 3}));
    EXPECT_EQ(overview->board().hovered().value("1"), segment(0, 1).id) << "the new block, under the pointer, is hovered";
    hoverAt(bar(0, 1).center());
    // Ids come from the clock, so without this step the next block would get the same id as the
    // one just added.
    clock.advance(std::chrono::milliseconds(5));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, addButtonRect(segment(0, 1), 0).center().toPoint());
    ASSERT_EQ(overview->board().rows()[0].segments.size(), 3u);
    EXPECT_EQ(segment(0, 2).status, TaskStatus::installing);
    // The second block starts at 5 and lasts 3 days, which puts the third at 8.
    EXPECT_EQ(segment(0, 2).startDay, 8);
    EXPECT_EQ(console.lines().count("add new segment called"), 2);

    // The tooltip event shows the tip of the block under the pointer.
    QHelpEvent help(QEvent::ToolTip, bar(1).center().toPoint(), canvas()->mapToGlobal(bar(1).center().toPoint()));
    QApplication::sendEvent(canvas(), &help);
    EXPECT_EQ(QToolTip::text(), "DESIGNING: 4.0 days");
    QToolTip::hideText();
}

TEST_F(ProjectOverviewTest, LinksAreDrawnFromNodeToNode)
{
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1"), taskJson(2, "printing", "p1"), taskJson(3, "designing", "p1")}));
    openSpring();
    const QPoint endOfFirst = nodeCentre(segment(0), 0, false).toPoint(); // (611, 27)
    // To row 1's start node (301, 81), released 5 points off it.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, endOfFirst);
    // A stop over empty space: the drag is under way and the board keeps the loose end at the
    // pointer.
    QTest::mouseMove(canvas(), QPoint(450, 60));
    ASSERT_TRUE(overview->board().linkDrag());
    EXPECT_EQ(overview->board().linkDrag()->pointer, QPointF(450, 60));
    QTest::mouseMove(canvas(), QPoint(304, 85));
    // The release is 3 points right of and 4 below the node's centre, so 5 away, and still catches
    // it.
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(304, 85));
    EXPECT_FALSE(overview->board().linkDrag());
    EXPECT_DOUBLE_EQ(segment(0).startDay, 1) << "a node drag moves no block";

    drag(endOfFirst, -40, 2); // released at (531, 27): 24 points or more from every node
    // The end node is at x 611, and 611 - 310 = 301 is the start node of the same block. A block
    // cannot be linked to itself.
    drag(endOfFirst, -310, 1); // onto its own start node
    dragTo(endOfFirst, QPointF(300, 79)); // the same node again
    const TaskDependency link{"seg-1-init", "seg-2-init", false, true};
    // Two of the four drags made a link. The second repeats the first and is kept as well, since
    // duplicates are not filtered out.
    EXPECT_EQ(overview->board().links(), (std::vector<TaskDependency>{link, link}));

    // A moved block carries its links; a row gone leaves its links listed but undrawn.
    drag(bar(1).center(), kOverviewStep, 1);
    // Task 2 goes with its row, but both links that end at its block stay in the list.
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1"), taskJson(3, "designing", "p1")}));
    EXPECT_EQ(overview->board().links().size(), 2u);
}

TEST_F(ProjectOverviewTest, WithoutAProjectOrTasks)
{
    openOverview(std::nullopt, nullptr);
    // The whole list is compared, so without a project the prompt must be the only text on the
    // screen.
    EXPECT_EQ(overview->shownTexts(), QStringList{"Select a project to view operational intelligence insights."});
    fixture.navigator->pop();
    openOverview(QStringLiteral("p1"), makeProject({.id = "p1", .name = "Spring windows"}));
    const QStringList texts = overview->shownTexts();
    // With no tasks the metric has nothing to divide by and must read 0%.
    for (const char *text : {"No project tasks to show on layout timeline.", "0%", "0 of 0 Tasks Done", "0 open assignments", "No description provided."})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_FALSE(overview->chartScroll()->isVisibleTo(overview));
}

TEST_F(ProjectOverviewTest, TodayIsTintedAndMovesPastMidnightWhileTheFirstDayStays)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 6), QTime(23, 59))); // a Friday
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1")}));
    openSpring();
    TimelineDayHeader *header = overview->dayHeader();
    // Reads one pixel 4 points into a column and 4 points down. Column 3, for example, is sampled
    // at x = 240 + 216 + 4 = 460.
    const auto cellColour = [header](int column) { return header->grab().toImage().pixelColor(240 + 72 * column + 4, 4); };
    EXPECT_EQ(header->firstDay(), QDate(2026, 3, 6));
    EXPECT_EQ(header->todayColumn(), 0);
    EXPECT_EQ(cellColour(0), QColor(0xFFEFF6FF));
    EXPECT_EQ(cellColour(1), QColor(0xFFFDFDFD)) << "Saturday";
    EXPECT_EQ(cellColour(3), QColor(0xFFFFFFFF));

    // Two minutes from 23:59 lead to 00:01 on Saturday. The reload that follows must not shift the
    // first column, or blocks placed by day number would stand under other dates.
    clock.advance(std::chrono::minutes(2));
    serveTasks(tk::Json::array({taskJson(1, "designing", "p1"), taskJson(2, "designing", "p1")}));
    EXPECT_EQ(header->firstDay(), QDate(2026, 3, 6));
    EXPECT_EQ(header->todayColumn(), 1);
    EXPECT_EQ(cellColour(0), QColor(0xFFFFFFFF));
    // Saturday is now today, and today's tint wins over the weekend's.
    EXPECT_EQ(cellColour(1), QColor(0xFFEFF6FF));
}

// The overview with blocks, links and a link being dragged, at two desktop sizes in both looks.
TEST_F(ProjectOverviewTest, Snapshots)
{
    // A fixed date keeps the day header the same in every picture.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    tk::Json tasks = tk::Json::array();
    const char *names[] = {"Window vinyl", "Door decals", "Flatbed panels", "Hanging banner", "Install brackets", "Survey photos",
                           "Menu board", "Fleet livery"};
    const char *statuses[] = {"designing", "printing", "completed", "designing", "waitingApproval", "printing", "designing", "pending"};
    for (int id = 1; id <= 8; ++id)
        tasks.push_back(withFields(taskJson(id, statuses[id - 1], "p1"), {{"name", names[id - 1]}}));
    serveTasks(tasks);
    // Each size gets a new screen with an untouched board, so the same edits lead to the same
    // picture content twice.
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
        fixture.window.resize(size);
        openOverview(QStringLiteral("p1"),
                     makeProject({.id = "p1", .name = "Spring windows",
                                  .description = "Twelve window panels and the door decals for the harbour market's spring opening."}),
                     ScreenTheme::current());
        // Blocks moved and resized, stages appended, then links from last blocks to first ones.
        drag(bar(1).center(), kOverviewStep, 3);
        // Pulls the right handle, so row 3 grows from 4 to 6 days while its start stays.
        drag(bar(3).topRight() + QPointF(-4, 16), kOverviewStep, 2);
        for (int row = 0; row < 3; ++row) {
            // The add button only reacts on a hovered row, so each click needs this hover first.
            // The new second blocks are what the links below start from.
            hoverAt(bar(row).center());
            QTest::mouseClick(canvas(), Qt::LeftButton, {}, addButtonRect(segment(row), row).center().toPoint());
        }
        for (const auto &[from, to] : {std::pair{0, 3}, std::pair{1, 4}, std::pair{2, 6}})
            dragTo(nodeCentre(segment(from, 1), from, false), nodeCentre(segment(to), to, true));
        ASSERT_EQ(overview->board().links().size(), 3u);
        hoverAt(bar(5).center());
        clock.advance(TimelineCanvas::kHoverClearDelay); // only the block under the pointer keeps its add button
        // Pressed but not released until the pictures are taken, so that the loose link is drawn
        // in them.
        QTest::mousePress(canvas(), Qt::LeftButton, {}, nodeCentre(segment(5), 5, false).toPoint());
        // The y value of 354 lies in row 6, at 30 of its 54 points.
        QTest::mouseMove(canvas(), QPoint(900, 6 * 54 + 30));
        QCoreApplication::processEvents();
        for (const bool dark : {false, true}) {
            const PlatformLookScope look(dark);
            // Lets the screen take on the new look before it is captured.
            QCoreApplication::processEvents();
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("project_overview/timeline_%1_%2").arg(size.width()).arg(dark ? "dark" : "light")).isEmpty());
        }
        // Ends the link drag while the canvas still exists; the pop after it closes the screen.
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(900, 6 * 54 + 30));
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace oz::test
