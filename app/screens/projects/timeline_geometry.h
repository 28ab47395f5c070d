#pragma once
// Where the overview timeline puts things, in points of the rows area (x from the left of the
// task-name column, y from the top of the first row): the fixed measures of the chart, a block's
// box and nodes, what lies under the pointer, and the node a released link snaps to.
#include "screens/projects/timeline_rows.h"

#include <QHash>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace oz::timeline {

inline constexpr double kDayWidth = 72;
inline constexpr double kRowHeight = 54;
inline constexpr double kNameColumnWidth = 240;
inline constexpr int kDayCount = 30;
inline constexpr int kChartWidth = 2400; // the name column and the thirty days
inline constexpr int kDayHeaderHeight = 50;
inline constexpr double kBlockHeight = 32;
inline constexpr double kNodeWidth = 14;
inline constexpr double kHandleWidth = 10;
inline constexpr double kSnapDistance = 24;

// A block's outer box (its two end nodes included) and the coloured bar between the nodes.
struct SegmentBox {
    QRectF outer;
    QRectF bar;
};

[[nodiscard]] SegmentBox segmentBox(const PipelineSegment &segment, int rowIndex);
// The centre of the dot of the block's start or end node, by which links leave, enter and snap.
[[nodiscard]] QPointF nodeCentre(const PipelineSegment &segment, int rowIndex, bool start);
// The round add button just beyond the end of a row's last block.
[[nodiscard]] QRectF addButtonRect(const PipelineSegment &segment, int rowIndex);

// The row ids mapped to the id of the block under the pointer in that row.
using HoveredSegments = QHash<QString, QString>;

enum class HitPart { leftHandle, middle, rightHandle, startNode, endNode, addButton };

struct TimelineHit {
    int row = 0;
    int segment = 0;
    HitPart part = HitPart::middle;

    friend bool operator==(const TimelineHit &, const TimelineHit &) = default;
};

// Whether the row's add button shows: its last block is the row's hovered one.
[[nodiscard]] bool showsAddButton(const ProjectTask &row, const HoveredSegments &hovered);
// What lies under `point`: the add button first, then the row's blocks from the last drawn.
[[nodiscard]] std::optional<TimelineHit> hitTest(const std::vector<ProjectTask> &rows, const HoveredSegments &hovered, QPointF point);

struct LinkTarget {
    QString segmentId;
    bool start = false;

    friend bool operator==(const LinkTarget &, const LinkTarget &) = default;
};

// The node nearest to `pointer` closer than kSnapDistance, the source's own block aside; on a
// tie the one met first (rows downward, blocks in order, a start node before its end node).
[[nodiscard]] std::optional<LinkTarget> snapTarget(const std::vector<ProjectTask> &rows, const QString &sourceSegmentId, QPointF pointer);

} // namespace oz::timeline
