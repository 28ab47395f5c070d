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

} // namespace oz
