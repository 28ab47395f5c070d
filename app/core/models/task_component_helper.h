#pragma once
// What screens show for a task's production status: label, icon and colour, and with a task its
// actual production start and end. Built through Task::componentHelper or get().
#include "core/models/record_color.h"
#include "core/wire/date_time.h"
#include "enums/task_status.h"

#include <QtCore/QString>

#include <optional>

namespace oz {

class Task;

struct TaskComponentHelper final {
    TaskStatus status = TaskStatus::pending;
    QString label;
    QString icon; // a rounded material icon name, such as "schedule"
    RecordColor color;
    std::optional<DateTime> startTime;
    std::optional<DateTime> endTime;

    // The given status decides label, icon and colour; the task only gives the times.
    [[nodiscard]] static TaskComponentHelper get(TaskStatus status);
    [[nodiscard]] static TaskComponentHelper get(TaskStatus status, const Task &task);

    // The production duration when started and ended, "Not Started" without a start, else how
    // long ago production started.
    [[nodiscard]] QString timeDisplay() const;

    friend bool operator==(const TaskComponentHelper &, const TaskComponentHelper &) = default;
};

} // namespace oz
