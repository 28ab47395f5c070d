#pragma once
// Draws the overview timeline's links over its rows, and the line that follows the pointer while
// a link is dragged. Made afresh for each paint from the rows as they are then, so a block moved
// or resized carries its links along; a link touching a block no row holds any more is skipped.
#include "components/screen_theme.h"
#include "screens/projects/timeline_geometry.h"

#include <QHash>
#include <QPainterPath>

#include <optional>
#include <utility>

class QPainter;

namespace oz::timeline {

// A link being dragged from a node of one block; the pointer in the rows area's points.
struct LinkDrag {
    QString sourceSegmentId;
    bool fromStart = false;
    QPointF pointer;
};

class GanttLinkPainter final
{
public:
    GanttLinkPainter(const std::vector<ProjectTask> &rows, const std::vector<TaskDependency> &links,
                     const std::optional<LinkDrag> &drag, ScreenTheme theme);

    // Paints the links that may cross `exposed`, then the dragged line.
    void paint(QPainter &painter, const QRectF &exposed) const;

    // The node's dot centre, or (0, 0) when no row holds the block.
    [[nodiscard]] QPointF nodeOffset(const QString &segmentId, bool start) const;
    // The colour of the block's stage, or the neutral stage colour when no row holds it.
    [[nodiscard]] QRgb segmentColour(const QString &segmentId) const;

    // A link leaves and enters each node horizontally, outwards from the node's side.
    [[nodiscard]] static QPainterPath linkPath(QPointF from, bool fromStart, QPointF to, bool toStart);
    [[nodiscard]] static QPainterPath dragPath(QPointF from, bool fromStart, QPointF pointer);

private:
    const std::vector<TaskDependency> &m_links;
    const std::optional<LinkDrag> &m_drag;
    ScreenTheme m_theme;
    QHash<QString, std::pair<int, const PipelineSegment *>> m_segments; // id: row index and block
};

} // namespace oz::timeline
