/*
 * Computes where blocks, nodes and the add button stand, and turns a pointer position back into
 * one of them. segmentBox() is the base: addButtonRect() starts from its outer box and hitTest()
 * tests against both. snapTarget() goes by distance to nodeCentre() instead of by boxes. Nothing
 * is stored between calls, and a row's index in the vector is also its place on the chart.
 */
#include "screens/projects/timeline_geometry.h"

#include <QLineF>

#include <algorithm>

namespace oz::timeline {
namespace {

constexpr double kBlockTop = 11;
// A block may shrink to just over 0.1 day, about 7 points, which is less than one handle; this
// width keeps it possible to grab.
constexpr double kMinBarWidth = 16;
constexpr double kAddButtonSide = 20;
constexpr double kNodeDotInset = 11; // from the bar's edge to the node dot's centre

double rowMiddle(int rowIndex)
{
    return kRowHeight * rowIndex + kRowHeight / 2;
}

} // namespace

SegmentBox segmentBox(const PipelineSegment &segment, int rowIndex)
{
    // A block from day 1 lasting 4 days in row 0 has its bar from x 312 to 600 and y 11 to 43;
    // with the nodes, the outer box runs from 298 to 614.
    const QRectF bar(kNameColumnWidth + kDayWidth * segment.startDay, kRowHeight * rowIndex + kBlockTop,
                     std::max(kDayWidth * segment.durationDays, kMinBarWidth), kBlockHeight);
    return {.outer = bar.adjusted(-kNodeWidth, 0, kNodeWidth, 0), .bar = bar};
}

QPointF nodeCentre(const PipelineSegment &segment, int rowIndex, bool start)
{
    const double x = start ? kNameColumnWidth + kDayWidth * segment.startDay - kNodeDotInset
                           : kNameColumnWidth + kDayWidth * (segment.startDay + segment.durationDays) + kNodeDotInset;
    return {x, rowMiddle(rowIndex)};
}

QRectF addButtonRect(const PipelineSegment &segment, int rowIndex)
{
    const double left = segmentBox(segment, rowIndex).outer.right() + 2;
    return {left, rowMiddle(rowIndex) - kAddButtonSide / 2, kAddButtonSide, kAddButtonSide};
}

bool showsAddButton(const ProjectTask &row, const HoveredSegments &hovered)
{
    const auto entry = hovered.constFind(row.id);
    // The empty check must come before back(), which is undefined on a row without blocks.
    return entry != hovered.cend() && !row.segments.empty() && row.segments.back().id == *entry;
}

std::optional<TimelineHit> hitTest(const std::vector<ProjectTask> &rows, const HoveredSegments &hovered, QPointF point)
{
    // Converting to int rounds towards zero, so without this test a y of -10 would count as row 0.
    if (point.y() < 0)
        return std::nullopt;
    const int rowIndex = int(point.y() / kRowHeight);
    if (rowIndex >= int(rows.size()))
        return std::nullopt;
    const ProjectTask &row = rows[std::size_t(rowIndex)];
    const int last = int(row.segments.size()) - 1;
    if (showsAddButton(row, hovered) && addButtonRect(row.segments.back(), rowIndex).contains(point))
        return TimelineHit{rowIndex, last, HitPart::addButton};
    // Later blocks are painted over earlier ones, so going backwards finds the one on top where
    // blocks overlap. An empty row starts at -1 and skips the loop.
    for (int index = last; index >= 0; --index) {
        const SegmentBox box = segmentBox(row.segments[std::size_t(index)], rowIndex);
        if (!box.outer.contains(point))
            continue;
        const double x = point.x();
        // The left handle is tested before the right one. On a bar of 16 points it takes the first
        // 10, the right handle gets the other 6, and no middle is left.
        HitPart part = HitPart::middle;
        if (x < box.bar.left())
            part = HitPart::startNode;
        else if (x >= box.bar.right())
            part = HitPart::endNode;
        else if (x < box.bar.left() + kHandleWidth)
            part = HitPart::leftHandle;
        else if (x >= box.bar.right() - kHandleWidth)
            part = HitPart::rightHandle;
        return TimelineHit{rowIndex, index, part};
    }
    return std::nullopt;
}

std::optional<LinkTarget> snapTarget(const std::vector<ProjectTask> &rows, const QString &sourceSegmentId, QPointF pointer)
{
    double best = kSnapDistance;
    std::optional<LinkTarget> target;
    for (int rowIndex = 0; rowIndex < int(rows.size()); ++rowIndex) {
        for (const PipelineSegment &segment : rows[std::size_t(rowIndex)].segments) {
            if (segment.id == sourceSegmentId)
                continue;
            for (const bool start : {true, false}) {
                const double distance = QLineF(pointer, nodeCentre(segment, rowIndex, start)).length();
                // The strict comparison leaves out a node exactly 24 points away and keeps the
                // earlier node on a tie.
                if (distance < best) {
                    best = distance;
                    target = LinkTarget{segment.id, start};
                }
            }
        }
    }
    return target;
}

} // namespace oz::timeline
