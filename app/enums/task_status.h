#pragma once
// The stage of a production task: the fifteen stages of the production path in order, then the
// three states beside it.
#include "core/wire/enum_names.h"

#include <QtCore/QString>

namespace oz {

enum class TaskStatus { pending, designing, waitingApproval, clientApproved, waitingPrinting, printing, printingCompleted, finishing, productionCompleted, waitingDelivery, delivery, delivered, waitingInstallation, installing, completed, blocked, paused, revision };

template<>
struct EnumNames<TaskStatus> {
    static constexpr std::string_view kType = "TaskStatus";
    static constexpr std::array<std::string_view, 18> kNames{"pending", "designing", "waitingApproval", "clientApproved", "waitingPrinting", "printing", "printingCompleted", "finishing", "productionCompleted", "waitingDelivery", "delivery", "delivered", "waitingInstallation", "installing", "completed", "blocked", "paused", "revision"};
};

struct TaskStatusExt final {
    // The stage as shown: "Initialized" for pending, otherwise the name split at its humps and
    // capitalised ("waitingApproval" is "Waiting Approval").
    [[nodiscard]] static QString displayName(TaskStatus status);
};

} // namespace oz
