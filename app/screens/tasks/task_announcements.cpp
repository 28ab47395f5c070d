/*
 * Maps a change event to its toast and decides whether an event falls within the window of the
 * last one let through.
 */
#include "screens/tasks/task_announcements.h"

namespace oz {

std::optional<TaskAnnouncement> taskAnnouncementOf(const TaskChangeEvent &event)
{
    const QString name = event.task ? event.task->name : QString();
    switch (event.type) {
    case TaskChangeType::statusChanged:
        return TaskAnnouncement{QStringLiteral("Task status changed"), name, ToastIcon::swapArrows};
    case TaskChangeType::assigneeAdded:
        return TaskAnnouncement{QStringLiteral("Assignee added"), name, ToastIcon::personAdd};
    case TaskChangeType::assigneeRemoved:
        return TaskAnnouncement{QStringLiteral("Assignee removed"), name, ToastIcon::personRemove};
    default:
        return std::nullopt;
    }
}

bool TaskAnnouncementWindow::drops(const std::optional<int> &eventTaskId, const QDateTime &now) const
{
    // The limit itself still counts: after an event at 12:00:00 another of that task at 12:00:03
    // is dropped, a millisecond later it is not.
    return eventTaskId == taskId && (!at || !(at->addSecs(kLength.count()) < now));
}

} // namespace oz
