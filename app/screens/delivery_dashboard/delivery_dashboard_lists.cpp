/*
 * Sorts the held tasks into the two lists the dashboard shows, and turns dates, priorities, the
 * hour and a name into badge texts, colours and short words. The functions keep no state and leave
 * their input untouched. The result of deliveryDue() is what dueBadgeLook() takes; urgentCount()
 * counts in whatever list it is given, without looking at the status.
 */
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"

#include "core/models/task.h"
#include "core/models/username_essentials.h"
#include "enums/task_status.h"

#include <algorithm>

namespace oz {

namespace {

// The lower rank sorts earlier.
int deliveryRank(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::urgent:
        return 0;
    case TaskPriority::high:
        return 1;
    case TaskPriority::normal:
        break;
    }
    return 2;
}

std::vector<TaskRow> deliveryTasksIn(const std::vector<TaskRow> &tasks, TaskStatus status)
{
    std::vector<TaskRow> picked;
    // Copies in input order, which the stable sorts below then keep for ties.
    std::ranges::copy_if(tasks, std::back_inserter(picked), [status](const TaskRow &task) { return task->status() == status; });
    return picked;
}

} // namespace

std::vector<TaskRow> deliveryQueue(const std::vector<TaskRow> &tasks)
{
    std::vector<TaskRow> queue = deliveryTasksIn(tasks, TaskStatus::delivery);
    // A strict order: "either undated counts as equal" would not be one, and sorting by it may
    // fail. Stable, so undated jobs keep the holder's order.
    std::ranges::stable_sort(queue, [](const TaskRow &a, const TaskRow &b) {
        if (deliveryRank(a->priority) != deliveryRank(b->priority))
            return deliveryRank(a->priority) < deliveryRank(b->priority);
        if (a->dueDate.has_value() != b->dueDate.has_value())
            return a->dueDate.has_value();
        // Past the check above, both have a date or neither has, so testing one is enough; two
        // undated jobs compare as equal.
        return a->dueDate && a->dueDate->toQDateTime() < b->dueDate->toQDateTime();
    });
    return queue;
}

std::vector<TaskRow> deliveredJobs(const std::vector<TaskRow> &tasks)
{
    std::vector<TaskRow> done = deliveryTasksIn(tasks, TaskStatus::delivered);
    std::ranges::stable_sort(done, [](const TaskRow &a, const TaskRow &b) {
        if (a->dueDate.has_value() != b->dueDate.has_value())
            return a->dueDate.has_value();
        // The operands are swapped against the queue's sort, which puts the latest date first.
        return a->dueDate && b->dueDate->toQDateTime() < a->dueDate->toQDateTime();
    });
    return done;
}

int urgentCount(const std::vector<TaskRow> &queue)
{
    return int(std::ranges::count_if(queue, [](const TaskRow &task) { return task->priority == TaskPriority::urgent; }));
}

DeliveryDue deliveryDue(const std::optional<DateTime> &due, const DateTime &now)
{
    if (!due)
        return {};
    const qint64 seconds = now.toQDateTime().secsTo(due->toQDateTime());
    // Counts full 24-hour spans: 36 hours ahead gives 1, 30 hours late gives -1 and overdue, 5
    // hours late gives 0 and overdue. At 0 the sign is lost, hence the separate flag.
    return {.days = int(seconds / (24 * 3600)), .overdue = seconds < 0};
}

DueBadgeLook dueBadgeLook(DeliveryDue due)
{
    constexpr QRgb kRed = 0xFFEF4444;
    // Less than a day late leaves days at 0 and reads "Due today", but in white on red.
    if (due.overdue)
        return {due.days != 0 ? QString::number(std::abs(due.days)) + QStringLiteral("d overdue") : QStringLiteral("Due today"), 0xFFFFFFFF, kRed};
    // Here 0 means that less than 24 hours are left.
    if (due.days <= 0)
        return {QStringLiteral("Due today"), 0xFFF59E0B, 0xFFFEF3C7};
    const QString text = QStringLiteral("Due in ") + QString::number(due.days) + QLatin1Char('d');
    if (due.days <= 2)
        return {text, 0xFFF59E0B, 0xFFFEF3C7};
    return {text, 0xFF64748B, 0xFFF1F5F9};
}

QRgb deliveryPriorityColour(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::urgent:
        return 0xFFEF4444;
    case TaskPriority::high:
        return 0xFFF59E0B;
    case TaskPriority::normal:
        break;
    }
    return 0xFFCBD5E1;
}

QString deliveryGreeting(QTime time)
{
    // An invalid QTime has hour -1 and so ends here too.
    if (time.hour() < 12)
        return QStringLiteral("Morning");
    if (time.hour() < 17)
        return QStringLiteral("Afternoon");
    return QStringLiteral("Evening");
}

QString deliveryInitials(const QString &name)
{
    const QString initials = UsernameEssentials::initials(name);
    return initials.isEmpty() ? QStringLiteral("D") : initials.left(2);
}

} // namespace oz
