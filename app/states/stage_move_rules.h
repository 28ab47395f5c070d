#pragma once
// The refusals a task's stage move and print start meet before anything is sent: a cancelled
// billing locks the stages the task may enter, and printing is entered only by a print start,
// which names the printer. Both task holders ask here first, so they refuse alike. Beside them,
// the one next-stage rule of the production path that every stage control follows.
#include "core/models/task.h"

#include <QString>

#include <optional>

namespace oz {

inline constexpr const char *kPrinterRequired = "Printer ID must be provided when progressing task to printing status";

// Why `task` may not move to `target`, or none when it may. Without a task only the printer
// rule is left: there is no billing to look at.
[[nodiscard]] std::optional<QString> stageMoveRefusal(const Task *task, TaskStatus target);
// Why `task` may not start printing, or none when it may; without a task, none.
[[nodiscard]] std::optional<QString> printStartRefusal(const Task *task);
// The stage after `status` on the production path: pending and revision go to designing, each
// stage from designing to installing to the one after it; completed, blocked and paused have
// none.
[[nodiscard]] std::optional<TaskStatus> nextStage(TaskStatus status);

} // namespace oz
