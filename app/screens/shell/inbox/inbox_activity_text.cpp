/*
 * Turns a task activity into the words, colours and preview data an inbox row draws. inboxScenario
 * combines the stage test and the message test, and inboxHeaderVerb picks its wording from the
 * result. An activity with neither falls under messageOnly, so callers ask inboxHasMessage again
 * to tell a comment from a plain event. The functions keep no state between calls, apart from one
 * pattern built once.
 */
#include "screens/shell/inbox/inbox_activity_text.h"

#include "core/models/task_component_helper.h"
#include "core/theme/theme_tokens.h"
#include "enums/task_status.h"

#include <QRegularExpression>

namespace oz {

// Both stage names must be present as well as a stage type. A completed task does not count as a
// stage change, even if it carries stages.
bool inboxHasStageChange(const TaskActivity &activity)
{
    const bool stageType = activity.type == ActivityType::stageForward || activity.type == ActivityType::stageBackward;
    return stageType && !activity.fromStage().isEmpty() && !activity.toStage().isEmpty();
}

// A message that is present but empty counts as none.
bool inboxHasMessage(const TaskActivity &activity)
{
    const std::optional<QString> message = activity.message();
    return message && !message->isEmpty();
}

// messageOnly is also the answer when there is no message at all, since it stands for everything
// without a stage change.
InboxScenario inboxScenario(const TaskActivity &activity)
{
    const bool stage = inboxHasStageChange(activity);
    if (stage && inboxHasMessage(activity))
        return InboxScenario::stageAndMessage;
    return stage ? InboxScenario::stageOnly : InboxScenario::messageOnly;
}

// "front desk team" gives "FT": the middle word is skipped. A single word gives one letter.
QString authorInitials(const TaskActivity &activity)
{
    const QString name = activity.authorName().value_or(QString()).trimmed();
    if (name.isEmpty())
        return QStringLiteral("?");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = name.split(blanks, Qt::SkipEmptyParts);
    // There is at least one word here, because the trimmed name was not empty; front() relies on
    // that.
    QString initials = words.front().left(1);
    if (words.size() > 1)
        initials += words.back().left(1);
    return initials.toUpper();
}

// Goes by the author of the message, while inboxActorName goes by whoever acted; an activity holds
// the two separately.
QString authorDisplayName(const TaskActivity &activity, const QString &userId)
{
    if (activity.authorId() == userId)
        return QStringLiteral("You");
    return activity.authorName().value_or(QStringLiteral("Someone"));
}

QString inboxActorName(const TaskActivity &activity, const QString &userId)
{
    return activity.actorId == userId ? QStringLiteral("You") : activity.actorName;
}

QString inboxStageVerb(ActivityType type)
{
    switch (type) {
    case ActivityType::stageForward:
        return QStringLiteral("advanced the task");
    case ActivityType::stageBackward:
        return QStringLiteral("moved task back");
    case ActivityType::taskCompleted:
        return QStringLiteral("completed the task");
    default:
        return QStringLiteral("updated the task");
    }
}

QString inboxStageVerbShort(ActivityType type)
{
    switch (type) {
    case ActivityType::stageForward:
        return QStringLiteral("advanced");
    case ActivityType::stageBackward:
        return QStringLiteral("moved back");
    case ActivityType::taskCompleted:
        return QStringLiteral("completed");
    default:
        return QStringLiteral("updated");
    }
}

// The short verb leaves room for "& commented", as in "moved back & commented". A stage move
// without a message leaves the switch and takes the long verb.
QString inboxHeaderVerb(const TaskActivity &activity)
{
    switch (inboxScenario(activity)) {
    case InboxScenario::messageOnly:
        // An event with neither a stage move nor a message did not comment: it says what it did.
        return inboxHasMessage(activity) ? QStringLiteral("commented") : inboxStageVerb(activity.type);
    case InboxScenario::stageAndMessage:
        return inboxStageVerbShort(activity.type) + QStringLiteral(" & commented");
    case InboxScenario::stageOnly:
        break;
    }
    return inboxStageVerb(activity.type);
}

QColor inboxAccent(ActivityType type)
{
    // The inbox keeps its colours in both looks: none of these pass through tone.
    switch (type) {
    case ActivityType::stageForward:
    case ActivityType::taskCompleted:
        return QColor::fromRgba(colours::kSuccess);
    case ActivityType::stageBackward:
        return QColor::fromRgba(colours::kWarning);
    case ActivityType::printerAssigned:
        return QColor::fromRgba(colours::kPrimary);
    case ActivityType::assigneeAdded:
        return QColor::fromRgba(colours::kIndigo);
    case ActivityType::priorityChanged:
        return QColor::fromRgba(colours::kDanger);
    default:
        return QColor::fromRgba(colours::kViolet);
    }
}

// Fills in the fields that belong to the chosen kind and leaves the others at their defaults, so a
// reader must look at kind first.
InboxGenericPreview inboxGenericPreview(const TaskActivity &activity)
{
    using Kind = InboxGenericPreview::Kind;
    switch (activity.type) {
    case ActivityType::printerAssigned:
        // The nickname goes before the printer's name; with neither, the text is empty and the
        // kind is still printer.
        return {.kind = Kind::printer, .text = activity.printerNickname.value_or(activity.printerName.value_or(QString()))};
    case ActivityType::assigneeAdded:
        return {.kind = Kind::assignee, .text = QStringLiteral("Assigned to ") + activity.addedUserName()};
    case ActivityType::priorityChanged:
        // A side the server left out reads as high.
        return {.kind = Kind::priority,
                .fromPriority = inboxPriorityOf(activity.fromPriority().value_or(2)),
                .toPriority = inboxPriorityOf(activity.toPriority().value_or(2))};
    default:
        return {.kind = Kind::description, .text = activity.taskDescription.value_or(QString())};
    }
}

// Numbers outside the cases read as normal, so 0 or 7 gives no error. The value 2 that
// inboxGenericPreview puts in for a missing side therefore becomes high.
TaskPriority inboxPriorityOf(int number)
{
    switch (number) {
    case 2:
        return TaskPriority::high;
    case 3:
        return TaskPriority::urgent;
    default:
        return TaskPriority::normal;
    }
}

QString inboxPriorityLabel(TaskPriority priority) { return nameText(priority).toUpper(); }

QColor inboxPriorityColour(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::high:
        return QColor::fromRgba(colours::kWarning);
    case TaskPriority::urgent:
        return QColor::fromRgba(colours::kDanger);
    // Normal has no accent of its own and takes the muted ink below the switch.
    case TaskPriority::normal:
        break;
    }
    return QColor::fromRgba(colours::kInkMuted);
}

QString inboxStageLabel(const QString &statusName)
{
    // The lookup gives no value for an unknown name, and the name itself is then shown, so a
    // status this program does not know still reads as something.
    const std::optional<TaskStatus> status = enumFromName<TaskStatus>(statusName.toStdString());
    return status ? TaskComponentHelper::get(*status).label : statusName;
}

} // namespace oz
