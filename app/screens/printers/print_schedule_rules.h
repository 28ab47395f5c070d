#pragma once
// What the print scheduler shows, as pure functions of the held tasks and printers: the two tabs'
// tasks in the holder's order, and every text and colour of a Pending and a Scheduled card.
#include "core/models/task_row.h"
#include "enums/task_status.h"

#include <QString>
#include <QtGui/qrgb.h>

#include <optional>
#include <vector>

namespace oz {

class Printer;
class Task;

// The Pending tab's tasks (handed to printing), in the order given.
[[nodiscard]] std::vector<TaskRow> printTasks(const std::vector<TaskRow> &tasks);
// The Scheduled tab's tasks (printing), in the order given.
[[nodiscard]] std::vector<TaskRow> scheduledTasks(const std::vector<TaskRow> &tasks);

// The first printer with the task's printer id; nullptr without a printer id or a match.
[[nodiscard]] const Printer *printerOfTask(const Task &task, const std::vector<Printer> &printers);

// The colour of a status badge of the Scheduled card.
[[nodiscard]] QRgb scheduleStatusColour(TaskStatus status);

struct PendingCardTexts {
    QString badge; // the status display record's label
    QRgb badgeColour = 0;
    QString id;    // "ID: 12"
    QString name;
    QString description; // empty: no description line
    QString due;         // "Due Mar 05, 2025" or "No due date"
    std::optional<QString> units; // "12.0 units" when the task has a quantity
    friend bool operator==(const PendingCardTexts &, const PendingCardTexts &) = default;
};
[[nodiscard]] PendingCardTexts pendingCardTexts(const Task &task);

struct ScheduledCardTexts {
    QString status; // the status name, "Printing"
    QRgb statusColour = 0;
    QString id;
    QString name;
    QString printer;  // the printer's model name, or "Unknown Printer"
    QString duration; // "45 min", "0 min" without a duration
    QString runs;     // "1" without a number of runs
    QString quantity; // "12.0", or "N/A"
    std::optional<QString> start; // "Mar 05, 2025 14:30" when the task has a start time
    friend bool operator==(const ScheduledCardTexts &, const ScheduledCardTexts &) = default;
};
[[nodiscard]] ScheduledCardTexts scheduledCardTexts(const Task &task, const std::vector<Printer> &printers);

} // namespace oz
