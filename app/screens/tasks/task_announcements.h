#pragma once
// How the task list announces realtime task changes: a status change or an assignee added or
// removed becomes an info toast with the task's name under its title (the title alone for an
// event without its task); other changes show nothing. An event of the task last let through,
// within 3 seconds of it, is dropped; any other event is let through and opens a new window for
// its task, whether or not it shows a toast.
#include "change_events/task_change_event.h"
#include "components/toast/toast_icon.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace oz {

struct TaskAnnouncement {
    QString title;
    QString subtitle;
    ToastIcon icon;
    friend bool operator==(const TaskAnnouncement &, const TaskAnnouncement &) = default;
};

// None for the changes that show nothing.
[[nodiscard]] std::optional<TaskAnnouncement> taskAnnouncementOf(const TaskChangeEvent &event);

// The window the next event meets: the task last let through and when.
struct TaskAnnouncementWindow {
    static constexpr std::chrono::seconds kLength{3};

    std::optional<int> taskId;
    std::optional<QDateTime> at;

    // Dropped: the same task (no task equals no task) while no time is kept or the kept time
    // plus 3 seconds is not yet before `now`.
    [[nodiscard]] bool drops(const std::optional<int> &eventTaskId, const QDateTime &now) const;
    // The window after an event let through at `now`.
    [[nodiscard]] static TaskAnnouncementWindow after(const std::optional<int> &eventTaskId, const QDateTime &now)
    {
        return {eventTaskId, now};
    }
};

} // namespace oz
