#pragma once
// What the task details page shows of a task, as pure functions: which stage buttons its header
// offers, the assignee's name, the day the task was made, the timeline's entries, the artworks
// among the task's files, and where the advance-stage card stands beside its button.
#include "core/models/member.h"
#include "core/models/task.h"
#include "core/models/task_attachment.h"
#include "enums/task_status.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace oz {

// "Advance Stage" moves a task out of its first two stages only.
[[nodiscard]] bool offersAdvanceStage(TaskStatus status);
// "Approve Deisgn Stage" answers a task that waits for the client's approval.
[[nodiscard]] bool offersDesignApproval(TaskStatus status);

// The first organization member among the task's assignees, else "Unassigned".
[[nodiscard]] QString assigneeName(const Task &task, const std::vector<Member> &members);
// The task's own date when it has one, else the moment the server made it.
[[nodiscard]] DateTime taskCreatedOn(const Task &task);

struct TaskTimelineEntry {
    enum class Kind { created, statusChanged };
    Kind kind;
    QString title;
    QString when; // "Dec 10, 2026"

    friend bool operator==(const TaskTimelineEntry &, const TaskTimelineEntry &) = default;
};
// "Task created" on its date and, when the task was changed since, the stage it is in at that
// time.
[[nodiscard]] std::vector<TaskTimelineEntry> taskTimeline(const Task &task);

// The task's files that are not spec sheets, in the order given.
[[nodiscard]] std::vector<TaskAttachment> artworksOf(const std::vector<TaskAttachment> &files);

// Where the advance-stage card stands in a window of `window`, beside the anchor's box: above
// it when there is too little room below and more above, else below; centred on it and kept
// inside the window's margins. The card is placed for its full height even when shorter.
struct AdvanceCardPlace {
    static constexpr int kWidth = 340;
    static constexpr int kMaxHeight = 400;
    static constexpr int kGap = 12;
    static constexpr int kMargin = 16;

    QPoint topLeft;
    bool above = false;

    friend bool operator==(const AdvanceCardPlace &, const AdvanceCardPlace &) = default;
};
[[nodiscard]] AdvanceCardPlace advanceCardPlace(const QRect &anchor, const QSize &window);

} // namespace oz
