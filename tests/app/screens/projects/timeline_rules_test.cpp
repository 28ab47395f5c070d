/*
 * Checks the rules behind the project timeline without showing a window. Tasks become rows of
 * blocks through syncTasksWithProvider, drags and added blocks change those rows, and the geometry
 * functions turn days and row numbers into pixels for hit tests, snapping and link curves.
 * TimelineBoard ties these together: follow() supplies the rows, and a link is made by startLink,
 * moveLink and endLink in that order. The expected pixels follow from 72 to a day with day 0 at x
 * 240, and 54 to a row, so a change to either scale moves most of the numbers here.
 */
#include "screens/projects/gantt_link_painter.h"
#include "screens/projects/timeline_board.h"
#include "tests/app/core/testing/task_json.h"

#include "core/models/task.h"

#include <toolkit/json/json_node.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace timeline;

// Goes through JSON so that the task is read the way a server's task is. Leaving the name out
// keeps what taskJson writes, while an empty string replaces it, which is how the untitled case is
// made.
TaskRow timelineTask(int id, const std::string &status = "pending", const std::optional<std::string> &name = std::nullopt)
{
    tk::Json json = taskJson(id, status, "p1");
    if (name)
        json["name"] = *name;
    return std::make_shared<const Task>(Task::fromJson(tk::JsonNode(json)));
}

// Joins id and name so that one comparison covers order, identity and renaming.
QStringList rowNames(const std::vector<ProjectTask> &rows)
{
    QStringList names;
    for (const ProjectTask &row : rows)
        names.append(row.id + ":" + row.name);
    return names;
}

TEST(TimelineRows, NewTasksGetOneFourDayBlockFromDayOneByTheirStage)
{
    struct Case {
        const char *status;
        TaskStatus first;
    };
    // The first block does not always match the task's own stage: an installing task still begins
    // with designing, and a completed one gets installing. The block's id is built from the task's
    // id, which the link tests below rely on.
    for (const Case &row : {Case{"pending", TaskStatus::designing}, Case{"designing", TaskStatus::designing},
                            Case{"waitingApproval", TaskStatus::designing}, Case{"printing", TaskStatus::printing},
                            Case{"installing", TaskStatus::designing}, Case{"completed", TaskStatus::installing}}) {
        SCOPED_TRACE(row.status);
        std::vector<ProjectTask> rows;
        syncTasksWithProvider(rows, {timelineTask(7, row.status)});
        EXPECT_EQ(rows, (std::vector<ProjectTask>{{.id = "7", .name = "Task 7", .segments = {{"seg-7-init", row.first, 1, 4}}}}));
    }
}

TEST(TimelineRows, RowsKeepTheirPlaceAndBlocksAsTheTaskListMoves)
{
    std::vector<ProjectTask> rows;
    syncTasksWithProvider(rows, {timelineTask(3), timelineTask(1), timelineTask(2, "pending", "")});
    EXPECT_EQ(rowNames(rows), (QStringList{"3:Task 3", "1:Task 1", "2:Untitled Task"}));
    // Stands in for a drag, so the next sync has something to overwrite if it rebuilt the blocks.
    rows[1].segments[0].startDay = 6.5;

    // Renamed, reordered on the server, one gone, one new: rows keep their order and blocks.
    syncTasksWithProvider(rows, {timelineTask(4), timelineTask(2, "pending", ""), timelineTask(1, "pending", "Window vinyl")});
    EXPECT_EQ(rowNames(rows), (QStringList{"1:Window vinyl", "2:Untitled Task", "4:Task 4"}));
    // Task 1 moved from index 1 to 0 when task 3 went, and its block came along.
    EXPECT_EQ(rows[0].segments[0].startDay, 6.5);
}

TEST(TimelineRows, DragsMoveAndResizeOrAreRefusedWhole)
{
    struct Case {
        const char *name;
        SegmentGrip grip;
        double start, duration, days;
        bool accepted;
        double startAfter, durationAfter;
    };
    // A move stops at day 0: 1 − 3 gives 0 with the length kept. A resize is refused instead of
    // being cut short: pulling the left edge by −1.5 would start at −0.5, and pulling it by 3.95
    // would leave 0.05 of a day, under the least length of 0.1. The left edge keeps the end fixed,
    // so 1.5 days turn start 1 and length 4 into 2.5 and 2.5. Nothing limits the far end, as day
    // 32 and length 34 show.
    const Case cases[] = {
        {"middle_moves", SegmentGrip::middle, 1, 4, 2.5, true, 3.5, 4},
        {"middle_stops_at_the_first_day", SegmentGrip::middle, 1, 4, -3, true, 0, 4},
        {"middle_passes_day_thirty", SegmentGrip::middle, 29, 4, 3, true, 32, 4},
        {"left_keeps_the_end", SegmentGrip::leftHandle, 1, 4, 1.5, true, 2.5, 2.5},
        {"left_refused_under_a_tenth", SegmentGrip::leftHandle, 1, 4, 3.95, false, 1, 4},
        {"left_refused_below_the_first_day", SegmentGrip::leftHandle, 1, 4, -1.5, false, 1, 4},
        {"left_reaches_the_first_day", SegmentGrip::leftHandle, 1, 4, -1, true, 0, 5},
        {"right_grows", SegmentGrip::rightHandle, 1, 4, 30, true, 1, 34},
        {"right_refused_under_a_tenth", SegmentGrip::rightHandle, 1, 1, -0.95, false, 1, 1},
        {"right_just_above_a_tenth", SegmentGrip::rightHandle, 1, 1, -0.85, true, 1, 0.15},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        PipelineSegment segment{"s", TaskStatus::designing, row.start, row.duration};
        // The segment is changed in place, and a refusal must leave both start and length as they
        // were.
        EXPECT_EQ(dragSegment(segment, row.grip, row.days), row.accepted);
        // Compared with a tolerance because sums such as 1 − 0.85 are not exact in binary.
        EXPECT_DOUBLE_EQ(segment.startDay, row.startAfter);
        EXPECT_DOUBLE_EQ(segment.durationDays, row.durationAfter);
    }
}

TEST(TimelineRows, NextStagesLabelsColoursAndTips)
{
    struct Case {
        TaskStatus status, next;
        const char *label;
        QRgb colour;
    };
    // Installing is the end of the chain and follows itself; finishing leads back to installing.
    // Labels are the stage names in capitals with no space put in.
    for (const Case &row : {Case{TaskStatus::designing, TaskStatus::waitingApproval, "DESIGNING", 0xFF2563EB},
                            Case{TaskStatus::waitingApproval, TaskStatus::printing, "WAITINGAPPROVAL", 0xFFD97706},
                            Case{TaskStatus::printing, TaskStatus::installing, "PRINTING", 0xFF4F46E5},
                            Case{TaskStatus::installing, TaskStatus::installing, "INSTALLING", 0xFF059669},
                            Case{TaskStatus::finishing, TaskStatus::installing, "FINISHING", 0xFF475569}}) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(nextStatus(row.status), row.next);
        EXPECT_EQ(statusLabel(row.status), row.label);
        EXPECT_EQ(statusColour(row.status), row.colour);
    }
    const PipelineSegment printing{"a", TaskStatus::printing, 2.25, 1.5};
    // The new block starts where the given one ends, 2.25 + 1.5 = 3.75, in the next stage and 3
    // days long. Its id comes from the time passed in, which keeps the result repeatable.
    EXPECT_EQ(segmentAfter(printing, 1700000000123), (PipelineSegment{"seg-1700000000123", TaskStatus::installing, 3.75, 3}));
    EXPECT_EQ(segmentToolTip({"b", TaskStatus::designing, 1, 4}), "DESIGNING: 4.0 days");
    EXPECT_EQ(segmentToolTip({"b", TaskStatus::waitingApproval, 1, 2.46}), "WAITINGAPPROVAL: 2.5 days");
}

TEST(TimelineGeometry, BlocksNodesAndWhatLiesUnderThePointer)
{
    const PipelineSegment segment{"a", TaskStatus::designing, 1, 4};
    // The bar starts at 240 + 1 × 72 = 312 and is 4 × 72 = 288 wide; in row 1 its top is 54 + 11 =
    // 65. The outer box adds 14 on either side, room for the nodes, whose centres lie 11 outside
    // the bar.
    EXPECT_EQ(segmentBox(segment, 1).bar, QRectF(312, 65, 288, 32));
    EXPECT_EQ(segmentBox(segment, 1).outer, QRectF(298, 65, 316, 32));
    // By scale this would be 0.15 × 72 = 10.8 wide, too narrow to grab.
    EXPECT_EQ(segmentBox({"s", TaskStatus::designing, 0, 0.15}, 0).bar.width(), 16) << "the least width";
    EXPECT_EQ(nodeCentre(segment, 1, true), QPointF(301, 81));
    EXPECT_EQ(nodeCentre(segment, 1, false), QPointF(611, 81));

    // The second block starts at 240 + 5.25 × 72 = 618, so its start node at 607 overlaps the
    // first block's end node at 611.
    const std::vector<ProjectTask> rows{{"1", "One", {segment, {"b", TaskStatus::printing, 5.25, 2}}}};
    struct Case {
        const char *name;
        QPointF point;
        std::optional<TimelineHit> hit;
    };
    // Maps a row's id to the block under the pointer; the add button depends on it.
    HoveredSegments hovered{{"1", "b"}};
    // At x 605 both overlapping nodes are within reach and the later block wins. The bar of row 0
    // spans y 11 to 43, so y 5 misses it, and y 60 already falls in a second row that does not
    // exist.
    for (const Case &row : {Case{"start_node", {300, 27}, TimelineHit{0, 0, HitPart::startNode}},
                            Case{"left_handle", {315, 27}, TimelineHit{0, 0, HitPart::leftHandle}},
                            Case{"middle", {450, 27}, TimelineHit{0, 0, HitPart::middle}},
                            Case{"right_handle", {595, 27}, TimelineHit{0, 0, HitPart::rightHandle}},
                            Case{"later_block_on_top", {605, 27}, TimelineHit{0, 1, HitPart::startNode}},
                            Case{"end_node", {769, 27}, TimelineHit{0, 1, HitPart::endNode}},
                            Case{"add_button", {786, 27}, TimelineHit{0, 1, HitPart::addButton}},
                            Case{"above_the_block", {450, 5}, std::nullopt},
                            Case{"below_the_rows", {450, 60}, std::nullopt}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hitTest(rows, hovered, row.point), row.hit);
    }
    // With the pointer on the first block the button is gone, and the same point at 786 hits
    // nothing.
    hovered["1"] = "a";
    EXPECT_FALSE(showsAddButton(rows[0], hovered)) << "only the last block of a row";
    EXPECT_EQ(hitTest(rows, hovered, {786, 27}), std::nullopt);
}

TEST(TimelineLinks, ASnapTakesTheNearestNodeWithinReach)
{
    // Row 0: block a, its end node at x 611; row 1: block b (nodes at 301 and 611), then c (start node at 625).
    const std::vector<ProjectTask> rows{{"1", "One", {{"a", TaskStatus::designing, 1, 4}}},
                                        {"2", "Two", {{"b", TaskStatus::designing, 1, 4}, {"c", TaskStatus::printing, 5.5, 2}}}};
    struct Case {
        const char *name;
        QString source;
        QPointF pointer;
        std::optional<LinkTarget> target;
    };
    // The reach is 24 and the limit itself is outside. At x 620 the start node of c is 5 away and
    // the end node of b 9, so c wins; at 618 both are 7 away and the one met first is kept. The
    // source block's own nodes are skipped, and the nodes of the other row lie 54 lower, too far
    // to step in. In the target, true means the start node.
    for (const Case &row : {Case{"out_of_reach", "a", {301, 81 + 24}, std::nullopt},
                            Case{"just_in_reach", "a", {301, 81 + 23.9}, LinkTarget{"b", true}},
                            Case{"nearer_wins", "a", {620, 81}, LinkTarget{"c", true}},
                            Case{"tie_goes_to_the_first_met", "a", {618, 81}, LinkTarget{"b", false}},
                            Case{"own_block_never", "a", {301 + 310, 27}, std::nullopt},
                            Case{"own_start_node_never", "a", {301, 27}, std::nullopt}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(snapTarget(rows, row.source, row.pointer), row.target);
    }
}

TEST(TimelineLinks, TheBoardLinksRepeatsAndForgetsOnlyWithAnotherProject)
{
    TimelineBoard board;
    board.follow(QStringLiteral("p1"), {timelineTask(1), timelineTask(2)});
    // The drop point is about 1.4 from the start node of task 2 at (301, 81), well within reach.
    // Repeating it shows that equal links are not merged.
    for (int drop = 0; drop < 2; ++drop) {
        board.startLink("seg-1-init", false, {0, 0});
        board.moveLink({302, 80});
        board.endLink();
    }
    board.startLink("seg-1-init", false, {0, 0});
    // The nearest node, the end of task 2 at x 611, is 289 away.
    board.moveLink({900, 80});
    board.endLink();
    const TaskDependency link{"seg-1-init", "seg-2-init", false, true};
    EXPECT_EQ(board.links(), (std::vector<TaskDependency>{link, link})) << "two drops, two links; a far drop none";
    // Ending a drag clears it even when no link came of it.
    EXPECT_FALSE(board.linkDrag());

    // The same project id with fewer tasks updates the rows but leaves the links alone.
    board.follow(QStringLiteral("p1"), {timelineTask(1)});
    EXPECT_EQ(board.links().size(), 2u) << "a removed row's links stay listed";
    const GanttLinkPainter painter(board.rows(), board.links(), board.linkDrag(), ScreenTheme{});
    EXPECT_EQ(painter.nodeOffset("seg-2-init", true), QPointF()) << "and are skipped";
    // A block that no longer exists gets the slate that finishing also uses, where its position
    // falls back to the origin.
    EXPECT_EQ(painter.segmentColour("seg-2-init"), 0xFF475569u);
    EXPECT_EQ(painter.nodeOffset("seg-1-init", false), QPointF(611, 27));

    // Another project id starts afresh, as links name blocks of the project they were drawn in.
    board.follow(QStringLiteral("p2"), {});
    EXPECT_TRUE(board.rows().empty());
    EXPECT_TRUE(board.links().empty());
}

TEST(TimelineLinks, BlocksAddedInOneMillisecondStillHaveTheirOwnNames)
{
    TimelineBoard board;
    board.follow(QStringLiteral("p1"), {timelineTask(1)});
    board.addSegmentAfter(0, 0, 500);
    // The time 500 is already taken as a name, so the next free number is used. Both blocks go in
    // after block 0, which puts the newer one ahead of the older.
    board.addSegmentAfter(0, 0, 500);
    QStringList ids;
    for (const PipelineSegment &segment : board.rows()[0].segments)
        ids.append(segment.id);
    EXPECT_EQ(ids, (QStringList{"seg-1-init", "seg-501", "seg-500"})) << "each inserted right after the given block";
}

TEST(TimelineLinks, CurvesLeaveAndEnterTheirNodesHorizontallyOutwards)
{
    struct Case {
        const char *name;
        bool fromStart, toStart;
        QPointF first, second;
    };
    const QPointF a(100, 20);
    const QPointF b(300, 80); // k = 0.45 × 200 = 90
    // The control points lie 90 beside the nodes at the same height, to the right of an end node
    // and to the left of a start node. Leaving the end of a gives 100 + 90 = 190, and entering the
    // start of b gives 300 − 90 = 210.
    for (const Case &row : {Case{"end_to_start", false, true, {190, 20}, {210, 80}},
                            Case{"start_to_end", true, false, {10, 20}, {390, 80}},
                            Case{"end_to_end", false, false, {190, 20}, {390, 80}}}) {
        SCOPED_TRACE(row.name);
        const QPainterPath path = GanttLinkPainter::linkPath(a, row.fromStart, b, row.toStart);
        // One move and one cubic curve, which Qt stores as the start, two control points and the
        // end.
        ASSERT_EQ(path.elementCount(), 4);
        EXPECT_EQ(QPointF(path.elementAt(0)), a);
        EXPECT_EQ(QPointF(path.elementAt(1)), row.first);
        EXPECT_EQ(QPointF(path.elementAt(2)), row.second);
        EXPECT_EQ(QPointF(path.elementAt(3)), b);
    }
    // The loose end has no node yet and so no side to enter from; the curve bends on the source's
    // side alone. The control point at 10 becomes 100 − 2/3 × 90 = 40 in the stored cubic.
    const QPainterPath drag = GanttLinkPainter::dragPath(a, true, b);
    // Qt keeps a quadratic as a cubic whose first control point lies two thirds of the way to
    // the quadratic's one, here (A.x − 90, A.y).
    EXPECT_EQ(QPointF(drag.elementAt(1)), QPointF(40, 20)) << "outwards from a start node";
    EXPECT_EQ(QPointF(drag.elementAt(drag.elementCount() - 1)), b);
}

} // namespace
} // namespace oz::test
