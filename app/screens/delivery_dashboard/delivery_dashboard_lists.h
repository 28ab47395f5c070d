#pragma once
// What the delivery dashboard shows, worked out from the held tasks: the queue of jobs out for
// delivery and the delivered jobs in their orders, the counts of the stats strip, a card's due
// badge, the greeting and the avatar's initials. Pure: the page calls it on every rebuild.
#include "core/models/task_row.h"
#include "core/wire/date_time.h"
#include "enums/task_priority.h"

#include <QRgb>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace oz {

// Tasks out for delivery: urgent, then high, then normal; within a priority those with a due
// date earliest first, then those without one in the order given.
[[nodiscard]] std::vector<TaskRow> deliveryQueue(const std::vector<TaskRow> &tasks);
// Delivered tasks, the latest due first; those without a due date last, in the order given.
[[nodiscard]] std::vector<TaskRow> deliveredJobs(const std::vector<TaskRow> &tasks);
[[nodiscard]] int urgentCount(const std::vector<TaskRow> &queue);

// How a job's due date stands against `now`: whole days until it, truncated towards zero (999
// without a due date), and whether it has passed.
struct DeliveryDue {
    int days = 999;
    bool overdue = false;
};
[[nodiscard]] DeliveryDue deliveryDue(const std::optional<DateTime> &due, const DateTime &now);

struct DueBadgeLook {
    QString text;
    QRgb ink;
    QRgb ground;
};
[[nodiscard]] DueBadgeLook dueBadgeLook(DeliveryDue due);

// The priority's colour on the cards and the confirmation sheet.
[[nodiscard]] QRgb deliveryPriorityColour(TaskPriority priority);

// "Morning" before noon, "Afternoon" until five, "Evening" after.
[[nodiscard]] QString deliveryGreeting(QTime time);
// At most two initials of the name; "D" when it yields none.
[[nodiscard]] QString deliveryInitials(const QString &name);

} // namespace oz
