/*
 * Turns a project's raw fields into the texts and colour tokens that painters draw. Each function
 * works from its arguments, with the current time passed in; dueChip also uses the local time zone
 * and the default locale. Completion comes from isComplete, so the overdue mark and the tabs
 * agree.
 */
#include "screens/projects/project_looks.h"

#include "core/theme/theme_tokens.h"
#include "screens/projects/project_list_rules.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace oz {

ProgressLook progressLook(const Project &project)
{
    // The zero check avoids a division by zero, and the cast avoids integer division: 3 of 4 gives
    // 0.75, not 0.
    const double ratio = project.tasksCount > 0 ? double(project.tasksCompletedCount) / project.tasksCount : 0.0;
    return {.ratio = ratio,
            .colour = ratio >= 1.0 ? colours::projectMarks::kDone : colours::kPrimary,
            .text = QStringLiteral("%1/%2").arg(project.tasksCompletedCount).arg(project.tasksCount)};
}

// Priority 2 and up is High, 1 Normal and 0 Low, as in matchesSearchAndPriority, so a project
// carries the label of the choice that finds it.
PillLook priorityPill(int priority)
{
    const QString label = priority >= 2 ? QStringLiteral("High") : priority == 1 ? QStringLiteral("Normal") : QStringLiteral("Low");
    const QRgb colour = priority == 0 ? colours::projectMarks::kLow : priority == 1 ? colours::kPrimary : colours::projectMarks::kHigh;
    return {label, colour};
}

// Compares with now itself, not with the day, so a project due earlier today can already be
// overdue.
bool isOverdue(const Project &project, const DateTime &now)
{
    return project.dueDate && !isComplete(project) && project.dueDate->isBefore(now);
}

std::optional<DueChipLook> dueChip(const Project &project, const DateTime &now)
{
    if (!project.dueDate)
        return std::nullopt;
    // Both dates are made local before their years are compared: 23:30 UTC on 31 December is
    // already the next year at UTC+1.
    const QDate due = project.dueDate->toQDateTime().toLocalTime().date();
    const QDate today = now.toQDateTime().toLocalTime().date();
    const QString pattern = due.year() == today.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yy");
    return DueChipLook{.text = QLocale().toString(due, pattern), .overdue = isOverdue(project, now)};
}

StatusLook statusLook(const QString &status)
{
    if (status.isEmpty())
        return {.text = QStringLiteral("–"), .colour = colours::kInkFaint, .none = true};
    // Any status not named below keeps this colour. The match is case-sensitive, so "Finished"
    // stays here while "finished" does not.
    QRgb colour = colours::kWarning;
    if (status == QLatin1String("application"))
        colour = colours::kPrimary;
    else if (status == QLatin1String("finished"))
        colour = colours::projectMarks::kDone;
    else if (status == QLatin1String("cancelled"))
        colour = colours::projectMarks::kHigh;
    return {.text = status.left(1).toUpper() + status.mid(1), .colour = colour};
}

} // namespace oz
