#pragma once
// The state of the un-paged task holder: every task it loaded or was told about, its loading
// flag, the phases of its loads of every task and of today's production schedule, a selected
// task, the realtime connection status and the edits in flight. Rows are
// shared and immutable, so equality (row identity) sees every changed task.
#include "change_events/connection_status.h"
#include "core/models/task_row.h"
#include "states/load_phase.h"
#include "states/task_edit_marks.h"

#include <memory>
#include <optional>
#include <vector>

namespace oz {

struct TaskState final {
    struct Changes {
        std::optional<std::vector<TaskRow>> tasks;
        std::optional<bool> isLoading;
        TaskRow selectedTask; // not kept: none unless given
        std::optional<ConnectionStatus> connectionStatus;
        std::optional<LoadPhase> allPhase;
        std::optional<LoadPhase> todayPhase;
    };
    struct UnreadChange {
        int messageId = 0;
        int taskId = 0;
        std::optional<int> unreadCount;          // wins over the increment
        std::optional<int> incrementUnreadCount;
    };

    [[nodiscard]] TaskState copyWith(Changes changes) const;

    [[nodiscard]] TaskRow taskById(int taskId) const;
    // The task's discussion counters after a new message; this same state when there is
    // nothing to change (no count given, or no such task).
    [[nodiscard]] TaskState updateUnreadCount(const UnreadChange &change) const;

    std::vector<TaskRow> tasks;
    bool isLoading = false;
    TaskRow selectedTask;
    ConnectionStatus connectionStatus = ConnectionStatus::disconnected;
    LoadPhase allPhase;   // loadAll
    LoadPhase todayPhase; // fetchProductionScheduleToday
    std::shared_ptr<TaskEditMarks> edits = std::make_shared<TaskEditMarks>();

    friend bool operator==(const TaskState &, const TaskState &) = default;
};

} // namespace oz
