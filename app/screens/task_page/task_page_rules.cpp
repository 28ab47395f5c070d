/*
 * Decides what the task page shows and offers, without touching widgets or keeping state: the
 * answers depend on the arguments, and the time is passed in as well. The due look combines the
 * overdue and due-soon tests, and taskAdvance and the milestone dots both go through
 * milestoneMove, so printing is treated alike from either control. The remaining functions turn
 * optional figures into text.
 */
#include "screens/task_page/task_page_rules.h"

#include "core/wire/enum_names.h"
#include "extensions/fmt_num.h"
#include "states/stage_move_rules.h"

#include <algorithm>
#include <chrono>

namespace oz {

// The colours are opaque ARGB tokens that callers pass through the theme before painting. Only the
// five milestone stages have a short name of their own; blocked and the default use the status's
// capitalized name.
TaskStageLook taskStageLook(TaskStatus status)
{
    using S = TaskStatus;
    switch (status) {
    case S::designing:
        return {0xFFF59E0B, 0xFFFEF3C7, TaskPageIcon::Pen, QStringLiteral("Design")};
    case S::printing:
        return {0xFF2563EB, 0xFFEFF6FF, TaskPageIcon::Printer, QStringLiteral("Print")};
    case S::finishing:
        return {0xFF8B5CF6, 0xFFF3E8FF, TaskPageIcon::Wand, QStringLiteral("Finish")};
    case S::installing:
        return {0xFF06B6D4, 0xFFECFEFF, TaskPageIcon::Tools, QStringLiteral("Install")};
    case S::completed:
        return {0xFF10B981, 0xFFECFDF5, TaskPageIcon::CheckCircle, QStringLiteral("Done")};
    case S::blocked:
        return {0xFFEF4444, 0xFFFEE2E2, TaskPageIcon::CrossCircle, capitalizedName(status)};
    default:
        return {0xFF64748B, 0xFFF1F5F9, TaskPageIcon::Circle, capitalizedName(status)};
    }
}

int taskPageMilestone(TaskStatus status)
{
    const auto *found = std::ranges::find(kTaskPageMilestones, status);
    // The distance from the start is the dot's index, so installing gives 3.
    return found == kTaskPageMilestones.end() ? 0 : int(found - kTaskPageMilestones.begin());
}

bool taskPageOverdue(const Task &task, const DateTime &now)
{
    return task.dueDate && task.dueDate->isBefore(now) && task.status() != TaskStatus::completed;
}

bool taskPageDueSoon(const Task &task, const DateTime &now)
{
    if (!task.dueDate)
        return false;
    // Whole days toward zero: a day less a minute past counts as 0 days, as 3 days 23 hours ahead counts as 3.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(*task.dueDate - now).count() / 24;
    // The hours are cut to whole days: 95 hours ahead gives 3 and counts, 96 gives 4 and doesn't.
    // On the past side, 23 hours ago gives 0 and counts, 24 gives -1 and doesn't.
    return days >= 0 && days <= 3;
}

DueLook taskPageDueLook(const Task &task, const DateTime &now)
{
    // The order matters because the two tests overlap: an unfinished task due 5 hours ago is
    // overdue and also lies within day 0.
    if (taskPageOverdue(task, now))
        return DueLook::overdue;
    return taskPageDueSoon(task, now) ? DueLook::dueSoon : DueLook::plain;
}

TaskAdvance taskAdvance(TaskStatus status)
{
    const std::optional<TaskStatus> next = nextStage(status);
    if (!next || *next == TaskStatus::designing)
        return NoAdvance{};
    return milestoneMove(*next);
}

bool milestoneAhead(TaskStatus dot, TaskStatus status)
{
    // The path's stages are declared in their order, completed last.
    return int(status) < int(TaskStatus::completed) && int(dot) > int(status);
}

TaskAdvance milestoneMove(TaskStatus target)
{
    // Printing is returned as its own alternative, not as a status, so the caller can't move the
    // task there directly by mistake.
    if (target == TaskStatus::printing)
        return AdvanceToPrintJob{};
    return target;
}

bool offersAdvance(const QString &role, TaskStatus status)
{
    // The role is compared exactly, so the empty role of a page without a signed-in user is
    // offered nothing.
    return role == QLatin1String("admin") && status != TaskStatus::completed && status != TaskStatus::blocked;
}

bool offersSchedulePrint(const Task &task)
{
    return !task.printerId && task.status() == TaskStatus::clientApproved;
}

QString productionDurationText(std::optional<int> minutes)
{
    return minutes && *minutes >= 1 ? QString::number(*minutes) + QLatin1String(" min") : QStringLiteral("–");
}

QString runsText(std::optional<int> runs)
{
    return QString::number(runs.value_or(1));
}

QString quantityText(std::optional<double> quantity)
{
    return quantity ? shortestDecimalText(*quantity) : QStringLiteral("–");
}

QString actualDurationText(const DateTime &start, const DateTime &end)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(end - start).count();
    const auto hours = minutes / 60;
    // 125 minutes split into 2 and 5 and read "2h 5m"; 45 minutes have no hour part and read
    // "45m". Seconds were already dropped by the cast.
    if (hours > 0)
        return QString::number(hours) + QLatin1String("h ") + QString::number(minutes % 60) + QLatin1Char('m');
    return QString::number(minutes % 60) + QLatin1Char('m');
}

} // namespace oz
