/*
 * Turns dates, task statuses and task counts into the text, badges and colours a page shows.
 */
#include "screens/projects/project_details_rules.h"

#include <array>

namespace oz {

// `date` must be valid: an invalid QDate has month 0, which would index before the array. The
// names are fixed here, so the text does not follow the system's language.
QString formatDateLong(const QDate &date)
{
    static constexpr std::array<const char *, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2, %3").arg(QLatin1String(kMonths[std::size_t(date.month() - 1)])).arg(date.day()).arg(date.year());
}

std::optional<TaskStatusBadge> taskStatusBadge(TaskStatus status)
{
    switch (status) {
    case TaskStatus::pending:
        return TaskStatusBadge{QStringLiteral("Pending"), 0xFF64748B};
    case TaskStatus::waitingApproval:
        return TaskStatusBadge{QStringLiteral("Pending Approval"), 0xFF8B5CF6};
    case TaskStatus::clientApproved:
        return TaskStatusBadge{QStringLiteral("Approved"), 0xFF10B981};
    case TaskStatus::completed:
        return TaskStatusBadge{QStringLiteral("Completed"), 0xFF10B981};
    case TaskStatus::blocked:
        return TaskStatusBadge{QStringLiteral("Blocked"), 0xFFEF4444};
    case TaskStatus::paused:
        return TaskStatusBadge{QStringLiteral("Paused"), 0xFFF59E0B};
    case TaskStatus::revision:
        return TaskStatusBadge{QStringLiteral("Needs Revision"), 0xFFEF4444};
    // These four stages share one badge; a status not listed has none.
    case TaskStatus::designing:
    case TaskStatus::printing:
    case TaskStatus::finishing:
    case TaskStatus::installing:
        return TaskStatusBadge{QStringLiteral("In Progress"), 0xFFF59E0B};
    default:
        return std::nullopt;
    }
}

// Tested from the top down, so 99 is still blue and 49 amber.
QRgb progressRingColour(int percent)
{
    if (percent >= 100)
        return 0xFF10B981;
    if (percent >= 50)
        return 0xFF3B82F6;
    if (percent > 0)
        return 0xFFF59E0B;
    return 0xFF64748B;
}

// Multiplying first keeps the integer division useful: 2 of 3 is 200 / 3, so 66, where 2 / 3 would
// already be 0.
int completionPercent(int done, int total)
{
    return total > 0 ? done * 100 / total : 0;
}

} // namespace oz
