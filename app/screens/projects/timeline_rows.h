#pragma once
// The overview timeline's planning sketch: rows that follow a project's tasks, each holding its
// stage blocks, and the links drawn between blocks. None of it goes to the server: a block's
// days, the stages appended and the links exist in the open view alone.
#include "core/models/task_row.h"
#include "enums/task_status.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz::timeline {

// One stage block of a row, placed in days from the chart's first day.
struct PipelineSegment {
    QString id;
    TaskStatus status = TaskStatus::designing;
    double startDay = 0;
    double durationDays = 0;

    friend bool operator==(const PipelineSegment &, const PipelineSegment &) = default;
};

// One row of the chart: a task (its id in decimal) and its blocks in order.
struct ProjectTask {
    QString id;
    QString name;
    std::vector<PipelineSegment> segments;

    friend bool operator==(const ProjectTask &, const ProjectTask &) = default;
};

// A link from a node of one block to a node of another (start node: the block's left side).
struct TaskDependency {
    QString fromSegmentId;
    QString toSegmentId;
    bool fromStart = false;
    bool toStart = false;

    friend bool operator==(const TaskDependency &, const TaskDependency &) = default;
};

// Where a block is held while dragged.
enum class SegmentGrip { leftHandle, middle, rightHandle };

// Brings `rows` in line with `tasks`: rows of tasks gone are removed, a renamed task's row keeps
// its place and its blocks, and each new task gets a row at the end with one four-day block
// from day 1.
void syncTasksWithProvider(std::vector<ProjectTask> &rows, const std::vector<TaskRow> &tasks);

// Changes `segment` by a pointer move of `days` in `grip`; false when the move is refused whole
// (a handle move that would leave 0.1 day or less, or a start before the first day).
bool dragSegment(PipelineSegment &segment, SegmentGrip grip, double days);

// The stage that follows `status` along designing, waiting for approval, printing, installing;
// installing, and every stage off that path, give installing.
[[nodiscard]] TaskStatus nextStatus(TaskStatus status);
// The three-day block of the next stage that begins where `after` ends, named by `nowMs`.
[[nodiscard]] PipelineSegment segmentAfter(const PipelineSegment &after, qint64 nowMs);

// The stage's name in capitals ("WAITINGAPPROVAL").
[[nodiscard]] QString statusLabel(TaskStatus status);
// The stage's colour, which its blocks and the links leaving them wear.
[[nodiscard]] QRgb statusColour(TaskStatus status);
// What a block's tooltip reads: "DESIGNING: 4.0 days".
[[nodiscard]] QString segmentToolTip(const PipelineSegment &segment);

} // namespace oz::timeline
