/*
 * Answers the menu's questions with plain functions that keep no state. They rest on the numeric
 * order of TaskStatus: the values up to completed are the path, so positions and earlier stages
 * come from counting, and a status inserted into that range would shift both.
 */
#include "screens/task_panel/stage_back_rules.h"

#include <algorithm>

namespace oz {
namespace {

bool isOnThePath(TaskStatus status)
{
    return static_cast<int>(status) <= static_cast<int>(TaskStatus::completed);
}

} // namespace

std::optional<int> pathPosition(TaskStatus status)
{
    // The path is the enum's first fifteen statuses, in their order.
    if (!isOnThePath(status))
        return std::nullopt;
    // The enum counts from 0 and the menu from 1, so completed, at 14, gives 15.
    return static_cast<int>(status) + 1;
}

std::vector<TaskStatus> previousStatuses(TaskStatus status)
{
    std::vector<TaskStatus> earlier;
    if (!isOnThePath(status))
        return earlier;
    // Pending is 0, so its loop starts at -1 and adds nothing. Leaving out printing does not
    // renumber the rest, so the menu's positions can show a gap.
    for (int index = static_cast<int>(status) - 1; index >= 0; --index) {
        const auto stage = static_cast<TaskStatus>(index);
        if (stage != TaskStatus::printing)
            earlier.push_back(stage);
    }
    return earlier;
}

QString stageBackLabel(TaskStatus status)
{
    switch (status) {
    case TaskStatus::pending:
        return QStringLiteral("Initialized");
    case TaskStatus::designing:
        return QStringLiteral("Designing");
    case TaskStatus::waitingApproval:
        return QStringLiteral("Waiting Approval");
    case TaskStatus::clientApproved:
        return QStringLiteral("Client Approved");
    case TaskStatus::waitingPrinting:
        return QStringLiteral("Waiting Printing");
    case TaskStatus::printing:
        return QStringLiteral("Printing");
    case TaskStatus::printingCompleted:
        return QStringLiteral("Print Complete");
    case TaskStatus::finishing:
        return QStringLiteral("Finishing");
    case TaskStatus::productionCompleted:
        return QStringLiteral("Production Complete");
    case TaskStatus::waitingDelivery:
        return QStringLiteral("Waiting Delivery");
    case TaskStatus::delivery:
        return QStringLiteral("Out for Delivery");
    case TaskStatus::delivered:
        return QStringLiteral("Delivered");
    case TaskStatus::waitingInstallation:
        return QStringLiteral("Waiting Installation");
    case TaskStatus::installing:
        return QStringLiteral("Installing");
    case TaskStatus::completed:
        return QStringLiteral("Completed");
    case TaskStatus::blocked:
        return QStringLiteral("Blocked");
    case TaskStatus::paused:
        return QStringLiteral("Paused");
    case TaskStatus::revision:
        break;
    }
    // Reached from revision. The switch has no default, so a compiler can warn when a new status
    // gets no case.
    return QStringLiteral("Needs Revision");
}

QRect stageBackMenuGeometry(QPoint buttonTopLeft, QSize overlay, int contentHeight)
{
    using P = StageBackMenuPlace;
    // For a button at (600, 500) in an overlay 800 wide and a content height of 140, left is
    // min(600, 552) = 552, the bottom 494 and the top 354. In an overlay 200 wide the min gives
    // -48 and the max brings it back to 8.
    const int left = std::max(P::kEdge, std::min(buttonTopLeft.x(), overlay.width() - P::kWidth - P::kEdge));
    const int bottom = buttonTopLeft.y() - P::kLift;
    const int maxHeight = std::max(buttonTopLeft.y() - P::kTopRoom, P::kMinHeight);
    const int height = std::min(contentHeight, maxHeight);
    return QRect(left, bottom - height, P::kWidth, height);
}

} // namespace oz
