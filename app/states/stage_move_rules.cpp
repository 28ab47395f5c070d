#include "states/stage_move_rules.h"

namespace oz {
namespace {

std::optional<QString> billingRefusal(const Task *task, TaskStatus target)
{
    if (task && !task->canStageTo(target))
        return task->stagingBlockedMessage();
    return std::nullopt;
}

} // namespace

std::optional<QString> stageMoveRefusal(const Task *task, TaskStatus target)
{
    if (std::optional<QString> refusal = billingRefusal(task, target))
        return refusal;
    if (target == TaskStatus::printing)
        return QString::fromLatin1(kPrinterRequired);
    return std::nullopt;
}

std::optional<QString> printStartRefusal(const Task *task)
{
    // A print start is the move into printing, so what a cancelled billing allows of moves
    // decides it too: a cancelled task, printing or not, starts no print.
    return billingRefusal(task, TaskStatus::printing);
}

std::optional<TaskStatus> nextStage(TaskStatus status)
{
    switch (status) {
    case TaskStatus::pending:
    case TaskStatus::revision:
        return TaskStatus::designing;
    case TaskStatus::completed:
    case TaskStatus::blocked:
    case TaskStatus::paused:
        return std::nullopt;
    default: // the path's stages follow one another in declaration order
        return static_cast<TaskStatus>(static_cast<int>(status) + 1);
    }
}

} // namespace oz
