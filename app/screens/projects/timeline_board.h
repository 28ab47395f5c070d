#pragma once
// What the overview timeline holds while it is open: the rows of one project's tasks with their
// blocks, the links, the hovered block of each row and the link being dragged. Every change is
// one of the operations below; the chart paints from it and the tests read it.
#include "screens/projects/gantt_link_painter.h"

#include <optional>

namespace oz::timeline {

class TimelineBoard final
{
public:
    // Follows the project's tasks; another project id than the last empties rows and links first.
    void follow(const std::optional<QString> &projectId, const std::vector<TaskRow> &tasks);

    // A pointer move of `days` on the block; false when refused or there is no such block.
    bool drag(int rowIndex, int segmentIndex, SegmentGrip grip, double days);
    // Inserts the next stage's block right after the row's block, named by `nowMs`.
    void addSegmentAfter(int rowIndex, int segmentIndex, qint64 nowMs);

    void hover(const QString &rowId, const QString &segmentId) { m_hovered.insert(rowId, segmentId); }
    // Clears the row's hovered block if it is still `segmentId`; true when it did.
    bool clearHoverIf(const QString &rowId, const QString &segmentId);

    void startLink(const QString &segmentId, bool fromStart, QPointF pointer);
    void moveLink(QPointF pointer);
    // Appends the link to the node the pointer was released near, if any, and ends the drag.
    void endLink();

    [[nodiscard]] const std::vector<ProjectTask> &rows() const { return m_rows; }
    [[nodiscard]] const std::vector<TaskDependency> &links() const { return m_links; }
    [[nodiscard]] const HoveredSegments &hovered() const { return m_hovered; }
    [[nodiscard]] const std::optional<LinkDrag> &linkDrag() const { return m_linkDrag; }

private:
    [[nodiscard]] bool holdsSegment(const QString &segmentId) const;

    std::optional<QString> m_lastProjectId;
    std::vector<ProjectTask> m_rows;
    std::vector<TaskDependency> m_links;
    HoveredSegments m_hovered;
    std::optional<LinkDrag> m_linkDrag;
};

} // namespace oz::timeline
