#pragma once
// The project details page's rules as values: the long date, the status badge of a task, and
// the colour of the progress ring.
#include "enums/task_status.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <optional>

namespace oz {

// "Mar 7, 2025": the English month's three letters, the day without a leading zero, the year.
[[nodiscard]] QString formatDateLong(const QDate &date);

struct TaskStatusBadge {
    QString label;
    QRgb colour = 0;
    friend bool operator==(const TaskStatusBadge &, const TaskStatusBadge &) = default;
};
// None for the stages between printing and installing, which never reach the page's list.
[[nodiscard]] std::optional<TaskStatusBadge> taskStatusBadge(TaskStatus status);

// Green when complete, blue from half, amber above nothing, slate at nothing.
[[nodiscard]] QRgb progressRingColour(int percent);
// The share of `done` in `total` as a whole percentage (the fraction cut off); 0 without tasks.
[[nodiscard]] int completionPercent(int done, int total);

} // namespace oz
