#pragma once
// What an inbox row says about its activity: which content it shows (a stage move, a comment
// or both), the header's verb, the names and initials it draws and the accent of its type.
#include "core/models/task_activity.h"
#include "enums/task_priority.h"

#include <QColor>
#include <QString>

namespace oz {

enum class InboxScenario { stageOnly, stageAndMessage, messageOnly };

[[nodiscard]] bool inboxHasStageChange(const TaskActivity &activity);
[[nodiscard]] bool inboxHasMessage(const TaskActivity &activity);
[[nodiscard]] InboxScenario inboxScenario(const TaskActivity &activity);
// The first letters of the first and last word of "authorName", upper-cased; "?" without one.
[[nodiscard]] QString authorInitials(const TaskActivity &activity);
// "You" for the signed-in user's own message, else "authorName" or "Someone".
[[nodiscard]] QString authorDisplayName(const TaskActivity &activity, const QString &userId);
// "You" when the signed-in user acted, else the actor's name.
[[nodiscard]] QString inboxActorName(const TaskActivity &activity, const QString &userId);
// "advanced the task", "moved back & commented", "commented"...
[[nodiscard]] QString inboxHeaderVerb(const TaskActivity &activity);
[[nodiscard]] QString inboxStageVerb(ActivityType type);
[[nodiscard]] QString inboxStageVerbShort(ActivityType type);
[[nodiscard]] QColor inboxAccent(ActivityType type);
// What a row shows for an activity that neither moved a stage nor carries a message: the
// printer it was given to, who was assigned, the priority's move, or the task's description.
struct InboxGenericPreview {
    enum class Kind { printer, assignee, priority, description };
    Kind kind = Kind::description;
    QString text; // the printer, "Assigned to …" or the description
    TaskPriority fromPriority = TaskPriority::normal;
    TaskPriority toPriority = TaskPriority::normal;

    friend bool operator==(const InboxGenericPreview &, const InboxGenericPreview &) = default;
};
[[nodiscard]] InboxGenericPreview inboxGenericPreview(const TaskActivity &activity);
// 1, 2 and 3 are normal, high and urgent; any other number is normal.
[[nodiscard]] TaskPriority inboxPriorityOf(int number);
[[nodiscard]] QString inboxPriorityLabel(TaskPriority priority);
[[nodiscard]] QColor inboxPriorityColour(TaskPriority priority);
// The desktop label of a status name; a name that is no status is shown as it came.
[[nodiscard]] QString inboxStageLabel(const QString &statusName);

} // namespace oz
