#include "states/task_state.h"

#include <QDebug>

#include <algorithm>

namespace oz {

TaskState TaskState::copyWith(Changes changes) const
{
    TaskState next;
    next.tasks = changes.tasks ? std::move(*changes.tasks) : tasks;
    next.isLoading = changes.isLoading.value_or(isLoading);
    next.selectedTask = std::move(changes.selectedTask);
    next.connectionStatus = changes.connectionStatus.value_or(connectionStatus);
    next.allPhase = changes.allPhase ? std::move(*changes.allPhase) : allPhase;
    next.todayPhase = changes.todayPhase ? std::move(*changes.todayPhase) : todayPhase;
    next.edits = edits;
    return next;
}

TaskRow TaskState::taskById(int taskId) const
{
    const auto found = std::ranges::find_if(tasks, [taskId](const TaskRow &row) { return row->id() == taskId; });
    return found == tasks.end() ? TaskRow() : *found;
}

TaskState TaskState::updateUnreadCount(const UnreadChange &change) const
{
    if (!change.unreadCount && !change.incrementUnreadCount) {
        qDebug().noquote() << "EITHER unreadCount OR incrementCount MUST BE PROVIDED to update the unread count of a task";
        return *this;
    }
    const auto found = std::ranges::find_if(tasks, [&](const TaskRow &row) { return row->id() == change.taskId; });
    if (found == tasks.end())
        return *this;
    Task task = **found;
    task.unreadCount = change.unreadCount ? *change.unreadCount : task.unreadCount + *change.incrementUnreadCount;
    if (task.messageCount == 0)
        task.firstMessageId = change.messageId;
    task.messageCount += 1;
    task.lastMessageId = change.messageId;
    std::vector<TaskRow> rows = tasks;
    rows[std::size_t(found - tasks.begin())] = makeTaskRow(std::move(task));
    return copyWith({.tasks = std::move(rows)});
}

} // namespace oz
