/*
 * Keeps the chart's rows in step with the task list and applies edits to single blocks. A row
 * takes its first block from the task's status when it is created; later syncs touch just its
 * name, so dragged and appended blocks survive them. dragSegment() changes a block in place, while
 * segmentAfter() returns a new one for the caller to append.
 */
#include "screens/projects/timeline_rows.h"

#include "core/models/task.h"

#include <algorithm>

namespace oz::timeline {
namespace {

PipelineSegment firstSegmentOf(const Task &task)
{
    // Completed work starts as installing and printing stays printing; any other status starts as
    // designing.
    const TaskStatus status = task.status() == TaskStatus::completed ? TaskStatus::installing
                              : task.status() == TaskStatus::printing ? TaskStatus::printing
                                                                      : TaskStatus::designing;
    return {.id = QStringLiteral("seg-%1-init").arg(task.id()), .status = status, .startDay = 1, .durationDays = 4};
}

} // namespace

void syncTasksWithProvider(std::vector<ProjectTask> &rows, const std::vector<TaskRow> &tasks)
{
    std::erase_if(rows, [&tasks](const ProjectTask &row) {
        return std::none_of(tasks.begin(), tasks.end(), [&row](const TaskRow &task) { return QString::number(task->id()) == row.id; });
    });
    for (const TaskRow &task : tasks) {
        const QString id = QString::number(task->id());
        const QString name = task->name.isEmpty() ? QStringLiteral("Untitled Task") : task->name;
        // The search runs anew for each task because push_back may invalidate iterators. It also
        // sees rows just added, so a task listed twice gets one row.
        const auto row = std::find_if(rows.begin(), rows.end(), [&id](const ProjectTask &held) { return held.id == id; });
        if (row == rows.end())
            rows.push_back({.id = id, .name = name, .segments = {firstSegmentOf(*task)}});
        else if (row->name != name)
            row->name = name;
    }
}

bool dragSegment(PipelineSegment &segment, SegmentGrip grip, double days)
{
    switch (grip) {
    case SegmentGrip::leftHandle:
        // The end stays put: a block at day 1 lasting 4 days, moved by 3.5, becomes day 4.5
        // lasting 0.5. A move of 3.95 would leave 0.05 day, and one of -1.5 would start before day
        // 0, so both are refused.
        if (segment.durationDays - days <= 0.1 || segment.startDay + days < 0)
            return false;
        segment.startDay += days;
        segment.durationDays -= days;
        return true;
    case SegmentGrip::middle:
        // Here the move is cut short, not refused: day 1 moved by -1.5 lands on 0 with its length
        // unchanged.
        segment.startDay = std::max(0.0, segment.startDay + days);
        return true;
    case SegmentGrip::rightHandle:
        if (segment.durationDays + days <= 0.1)
            return false;
        segment.durationDays += days;
        return true;
    }
    return false;
}

TaskStatus nextStatus(TaskStatus status)
{
    switch (status) {
    case TaskStatus::designing:
        return TaskStatus::waitingApproval;
    case TaskStatus::waitingApproval:
        return TaskStatus::printing;
    // Printing reaches its regular successor through this branch too.
    default:
        return TaskStatus::installing;
    }
}

PipelineSegment segmentAfter(const PipelineSegment &after, qint64 nowMs)
{
    // The id varies with nowMs alone, so each new block needs its own value. After a block at day
    // 1 lasting 4 days, the new one starts at day 5.
    return {.id = QStringLiteral("seg-%1").arg(nowMs),
            .status = nextStatus(after.status),
            .startDay = after.startDay + after.durationDays,
            .durationDays = 3};
}

QString statusLabel(TaskStatus status)
{
    return nameText(status).toUpper();
}

QRgb statusColour(TaskStatus status)
{
    switch (status) {
    case TaskStatus::designing:
        return 0xFF2563EB;
    case TaskStatus::waitingApproval:
        return 0xFFD97706;
    case TaskStatus::printing:
        return 0xFF4F46E5;
    case TaskStatus::installing:
        return 0xFF059669;
    default:
        return 0xFF475569;
    }
}

QString segmentToolTip(const PipelineSegment &segment)
{
    return statusLabel(segment.status) + QStringLiteral(": ") + QString::number(segment.durationDays, 'f', 1) + QStringLiteral(" days");
}

} // namespace oz::timeline
