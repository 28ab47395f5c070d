#pragma once
// The rules of what the task page shows, as pure functions of the task, the signed-in role and
// the time: each stage's look, the five-dot track's current dot, the due badges, the bottom
// bar's offers, what an advance does, and the texts of the production figures.
#include "core/models/task.h"
#include "core/wire/date_time.h"
#include "enums/task_status.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace oz {

enum class TaskPageIcon {
    Pen, Printer, PrinterOff, Wand, Tools, CheckCircle, CrossCircle, Circle, Check, Back, More, Tag, Folder,
    Calendar, Clock, Copy, Swap, ArrowForward, History, Warning, Layers,
};

// How a stage is drawn on the page: the tone of its icon and text, the ground of its pill and
// current dot, its icon and the short name under its dot.
struct TaskStageLook {
    QRgb tone;
    QRgb ground;
    TaskPageIcon icon;
    QString shortName;
};

[[nodiscard]] TaskStageLook taskStageLook(TaskStatus status);

// The five dots of the track, in order.
inline constexpr std::array<TaskStatus, 5> kTaskPageMilestones{
    TaskStatus::designing, TaskStatus::printing, TaskStatus::finishing, TaskStatus::installing, TaskStatus::completed};

// The status's dot; a status that is no dot counts as the first, Design.
[[nodiscard]] int taskPageMilestone(TaskStatus status);

// Past its due date and not completed.
[[nodiscard]] bool taskPageOverdue(const Task &task, const DateTime &now);
// Due within whole days 0 to 3 (the remainder dropped toward zero), whatever the status.
[[nodiscard]] bool taskPageDueSoon(const Task &task, const DateTime &now);

enum class DueLook { plain, dueSoon, overdue };
// Overdue wins over due soon.
[[nodiscard]] DueLook taskPageDueLook(const Task &task, const DateTime &now);

// What "Advance Stage" does for a task of that status: nothing (no next stage, or the design
// restart that is no advance), open the print-job panel (printing needs a printer), or move.
struct NoAdvance {};
struct AdvanceToPrintJob {};
using TaskAdvance = std::variant<NoAdvance, AdvanceToPrintJob, TaskStatus>;
[[nodiscard]] TaskAdvance taskAdvance(TaskStatus status);

// Whether a dot's stage may be chosen from `status`: only a stage still ahead on the production
// path, as every stage move from here goes forward (paused and revision tasks have none).
[[nodiscard]] bool milestoneAhead(TaskStatus dot, TaskStatus status);

// What confirming a dot's stage does: move to it, or open the print-job panel for printing.
[[nodiscard]] TaskAdvance milestoneMove(TaskStatus target);

// "Advance Stage" is an administrator's, on a task neither completed nor blocked.
[[nodiscard]] bool offersAdvance(const QString &role, TaskStatus status);
// "Schedule Print" and the schedule card: a client-approved task without a printer.
[[nodiscard]] bool offersSchedulePrint(const Task &task);

// "45 min", or "–" for none or under a minute.
[[nodiscard]] QString productionDurationText(std::optional<int> minutes);
// The run count, 1 when the record has none.
[[nodiscard]] QString runsText(std::optional<int> runs);
// "12.0", "2.5", or "–" for none.
[[nodiscard]] QString quantityText(std::optional<double> quantity);
// "2h 5m" or "45m" from the actual start to the actual end.
[[nodiscard]] QString actualDurationText(const DateTime &start, const DateTime &end);

} // namespace oz
