/*
 * Draws the curves between stage blocks, and the one being dragged, over the chart. The
 * constructor indexes the segments by id; paint() then looks up both ends of each link there,
 * bends a path between them and colours it by the status of the source segment.
 */
#include "screens/projects/gantt_link_painter.h"

#include <QPainter>

#include <cmath>

namespace oz::timeline {
namespace {

constexpr double kLinkBend = 0.45;
constexpr int kLinkAlpha = 140;
constexpr double kDragLineOpacity = 0.75;

// A null point is how nodeOffset() reports an unknown segment, so exactly (0, 0) can never serve
// as a real node position.
bool isNowhere(QPointF point)
{
    return point.isNull();
}

QPen linkPen(QColor colour)
{
    return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

GanttLinkPainter::GanttLinkPainter(const std::vector<ProjectTask> &rows, const std::vector<TaskDependency> &links,
                                   const std::optional<LinkDrag> &drag, ScreenTheme theme)
    : m_links(links), m_drag(drag), m_theme(std::move(theme))
{
    // The index keeps pointers into `rows`, which must therefore outlive this painter and keep its
    // segments in place.
    for (int rowIndex = 0; rowIndex < int(rows.size()); ++rowIndex)
        for (const PipelineSegment &segment : rows[std::size_t(rowIndex)].segments)
            m_segments.insert(segment.id, {rowIndex, &segment});
}

QPointF GanttLinkPainter::nodeOffset(const QString &segmentId, bool start) const
{
    const auto found = m_segments.constFind(segmentId);
    return found == m_segments.cend() ? QPointF() : nodeCentre(*found->second, found->first, start);
}

QRgb GanttLinkPainter::segmentColour(const QString &segmentId) const
{
    const auto found = m_segments.constFind(segmentId);
    return statusColour(found == m_segments.cend() ? TaskStatus::pending : found->second->status);
}

// Each end leaves its block outwards: to the left from a start node, to the right from an end
// node. From the end at x = 100 to a start at x = 300 the bend is 0.45 * 200 = 90, which puts the
// control points at 190 and 210.
QPainterPath GanttLinkPainter::linkPath(QPointF from, bool fromStart, QPointF to, bool toStart)
{
    const double bend = kLinkBend * std::abs(from.x() - to.x());
    QPainterPath path(from);
    path.cubicTo(QPointF(from.x() + (fromStart ? -bend : bend), from.y()), QPointF(to.x() + (toStart ? -bend : bend), to.y()), to);
    return path;
}

// Only the source has a side to leave from, so one control point is enough and the curve runs
// freely into the pointer.
QPainterPath GanttLinkPainter::dragPath(QPointF from, bool fromStart, QPointF pointer)
{
    const double bend = kLinkBend * std::abs(from.x() - pointer.x());
    QPainterPath path(from);
    path.quadTo(QPointF(from.x() + (fromStart ? -bend : bend), from.y()), pointer);
    return path;
}

void GanttLinkPainter::paint(QPainter &painter, const QRectF &exposed) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF reach = exposed.adjusted(-2, -2, 2, 2);
    for (const TaskDependency &link : m_links) {
        const QPointF from = nodeOffset(link.fromSegmentId, link.fromStart);
        const QPointF to = nodeOffset(link.toSegmentId, link.toStart);
        // A link whose segment is no longer among the rows is passed over.
        if (isNowhere(from) || isNowhere(to))
            continue;
        const QPainterPath path = linkPath(from, link.fromStart, to, link.toStart);
        if (!path.controlPointRect().intersects(reach))
            continue;
        QColor colour = m_theme(segmentColour(link.fromSegmentId));
        colour.setAlpha(kLinkAlpha);
        painter.setPen(linkPen(colour));
        painter.drawPath(path);
    }
    // Comes after the links so that the dragged line lies on top of them.
    if (m_drag) {
        const QPointF from = nodeOffset(m_drag->sourceSegmentId, m_drag->fromStart);
        if (!isNowhere(from)) {
            painter.setPen(linkPen(faded(m_theme(segmentColour(m_drag->sourceSegmentId)), kDragLineOpacity)));
            painter.drawPath(dragPath(from, m_drag->fromStart, m_drag->pointer));
        }
    }
    painter.restore();
}

} // namespace oz::timeline
