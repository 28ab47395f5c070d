/*
 * Applies the timeline's edits to rows, links, hover and the link in progress. Row and block
 * indices are checked before use, so a call with a stale one changes nothing. Links and hover
 * refer to blocks by id instead, which is why an added block needs an id no other row holds. A
 * link drag runs from startLink through moveLink to endLink, and the last two do nothing without
 * the first.
 */
#include "screens/projects/timeline_board.h"

#include <QDebug>

#include <algorithm>

namespace oz::timeline {

void TimelineBoard::follow(const std::optional<QString> &projectId, const std::vector<TaskRow> &tasks)
{
    // Two empty ids compare equal, so staying without a project, like staying on one, leaves the
    // rows for the sync below to update.
    if (projectId != m_lastProjectId) {
        m_lastProjectId = projectId;
        m_rows.clear();
        m_links.clear();
    }
    syncTasksWithProvider(m_rows, tasks);
}

bool TimelineBoard::drag(int rowIndex, int segmentIndex, SegmentGrip grip, double days)
{
    if (rowIndex < 0 || rowIndex >= int(m_rows.size()))
        return false;
    std::vector<PipelineSegment> &segments = m_rows[std::size_t(rowIndex)].segments;
    if (segmentIndex < 0 || segmentIndex >= int(segments.size()))
        return false;
    return dragSegment(segments[std::size_t(segmentIndex)], grip, days);
}

void TimelineBoard::addSegmentAfter(int rowIndex, int segmentIndex, qint64 nowMs)
{
    qDebug().noquote() << "add new segment called";
    if (rowIndex < 0 || rowIndex >= int(m_rows.size()))
        return;
    std::vector<PipelineSegment> &segments = m_rows[std::size_t(rowIndex)].segments;
    if (segmentIndex < 0 || segmentIndex >= int(segments.size()))
        return;
    // Two blocks added within one millisecond would share a name, and links and hover go by it.
    while (holdsSegment(QStringLiteral("seg-%1").arg(nowMs)))
        ++nowMs;
    // With seg-1000 and seg-1001 taken, a time of 1000 has become 1002 here. Inserting after block
    // 0 of three turns blocks 1 and 2 into 2 and 3.
    const PipelineSegment next = segmentAfter(segments[std::size_t(segmentIndex)], nowMs);
    segments.insert(segments.begin() + segmentIndex + 1, next);
}

bool TimelineBoard::holdsSegment(const QString &segmentId) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&segmentId](const ProjectTask &row) {
        return std::any_of(row.segments.begin(), row.segments.end(), [&segmentId](const PipelineSegment &segment) { return segment.id == segmentId; });
    });
}

bool TimelineBoard::clearHoverIf(const QString &rowId, const QString &segmentId)
{
    const auto entry = m_hovered.find(rowId);
    // A row whose hover has moved on to another block keeps it.
    if (entry == m_hovered.end() || *entry != segmentId)
        return false;
    m_hovered.erase(entry);
    return true;
}

void TimelineBoard::startLink(const QString &segmentId, bool fromStart, QPointF pointer)
{
    m_linkDrag = LinkDrag{segmentId, fromStart, pointer};
}

void TimelineBoard::moveLink(QPointF pointer)
{
    if (m_linkDrag)
        m_linkDrag->pointer = pointer;
}

void TimelineBoard::endLink()
{
    if (!m_linkDrag)
        return;
    if (const std::optional<LinkTarget> target = snapTarget(m_rows, m_linkDrag->sourceSegmentId, m_linkDrag->pointer))
        m_links.push_back({.fromSegmentId = m_linkDrag->sourceSegmentId,
                           .toSegmentId = target->segmentId,
                           .fromStart = m_linkDrag->fromStart,
                           .toStart = target->start});
    // Ends the drag on a miss too, and only after the link has copied the source from it.
    m_linkDrag.reset();
}

} // namespace oz::timeline
