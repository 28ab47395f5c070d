/*
 * Picks the tasks of each scheduler tab by status and turns a task into the finished texts of its
 * card. Nothing is kept between calls, so the results follow from the arguments alone. The Pending
 * card takes its badge from the task's componentHelper, while the Scheduled card pairs the status
 * name with the colour table here.
 */
#include "screens/printers/print_schedule_rules.h"

#include "core/models/printer.h"
#include "core/models/task.h"
#include "core/models/task_component_helper.h"
#include "core/wire/date_time_format.h"
#include "extensions/fmt_num.h"

namespace oz {
namespace {

std::vector<TaskRow> tasksIn(const std::vector<TaskRow> &tasks, TaskStatus status)
{
    std::vector<TaskRow> kept;
    for (const TaskRow &task : tasks) {
        // Null rows are dropped, so callers can dereference what they get back.
        if (task && task->status() == status)
            kept.push_back(task);
    }
    return kept;
}

QString idText(const Task &task)
{
    return QStringLiteral("ID: ") + QString::number(task.id());
}

} // namespace

std::vector<TaskRow> printTasks(const std::vector<TaskRow> &tasks)
{
    return tasksIn(tasks, TaskStatus::waitingPrinting);
}

std::vector<TaskRow> scheduledTasks(const std::vector<TaskRow> &tasks)
{
    return tasksIn(tasks, TaskStatus::printing);
}

// The result points into `printers`, so it is good as long as that vector lives and is not
// changed.
const Printer *printerOfTask(const Task &task, const std::vector<Printer> &printers)
{
    if (!task.printerId)
        return nullptr;
    for (const Printer &printer : printers) {
        if (printer.id == *task.printerId)
            return &printer;
    }
    return nullptr;
}

QRgb scheduleStatusColour(TaskStatus status)
{
    switch (status) {
    case TaskStatus::designing: return 0xFFF59E0B;
    case TaskStatus::printing: return 0xFF2563EB;
    case TaskStatus::finishing: return 0xFF8B5CF6;
    case TaskStatus::installing: return 0xFF06B6D4;
    case TaskStatus::completed: return 0xFF10B981;
    case TaskStatus::blocked: return 0xFFEF4444;
    // Every status without a colour of its own, waitingPrinting among them, shares this grey.
    default: return 0xFF64748B;
    }
}

PendingCardTexts pendingCardTexts(const Task &task)
{
    const TaskComponentHelper look = task.componentHelper();
    PendingCardTexts texts{.badge = look.label, .badgeColour = look.color.rgba(), .id = idText(task), .name = task.name,
                           .description = task.description};
    texts.due = task.dueDate ? QStringLiteral("Due ") + monthDayYear(*task.dueDate) : QStringLiteral("No due date");
    // Tests whether a quantity is set, so a quantity of 0 still gets a units text; without one
    // `units` stays empty and the card leaves it out.
    if (task.productionQuantity)
        texts.units = shortestDecimalText(*task.productionQuantity) + QStringLiteral(" units");
    return texts;
}

ScheduledCardTexts scheduledCardTexts(const Task &task, const std::vector<Printer> &printers)
{
    const Printer *printer = printerOfTask(task, printers);
    ScheduledCardTexts texts{.status = task.statusName(), .statusColour = scheduleStatusColour(task.status()),
                             .id = idText(task), .name = task.name};
    // Covers both a task without a printer id and an id that matches none of the printers given.
    texts.printer = printer ? printer->name : QStringLiteral("Unknown Printer");
    texts.duration = QString::number(task.productionDuration.value_or(0)) + QStringLiteral(" min");
    // The fallbacks differ on purpose of display: a missing duration reads as 0 minutes, a missing
    // number of runs as one run.
    texts.runs = QString::number(task.runs.value_or(1));
    texts.quantity = task.productionQuantity ? shortestDecimalText(*task.productionQuantity) : QStringLiteral("N/A");
    if (task.productionStartTime)
        texts.start = monthDayYearTime(*task.productionStartTime);
    return texts;
}

} // namespace oz
