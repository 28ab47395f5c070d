/*
 * Turns employee statuses into the counts, department names, table items and texts of the desk,
 * keeping no state between calls. The picker's names and the bands both go through
 * attendanceDeptName, so they agree on one trimmed name for each department.
 */
#include "screens/people/attendance_desk_rules.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace oz::people {

AttendanceCounts attendanceCounts(const std::vector<EmployeeStatusInfo> &statuses)
{
    AttendanceCounts counts;
    counts.all = static_cast<int>(statuses.size());
    for (const EmployeeStatusInfo &status : statuses) {
        counts.checkedIn += status.isCheckedIn ? 1 : 0;
        counts.alerts += status.hasFlags ? 1 : 0;
    }
    counts.checkedOut = counts.all - counts.checkedIn;
    return counts;
}

QString attendanceDeptName(const EmployeeStatusInfo &status)
{
    const QString trimmed = status.department.trimmed();
    return trimmed.isEmpty() ? kUnassignedDepartment : trimmed;
}

QStringList attendanceDepartments(const std::vector<EmployeeStatusInfo> &statuses)
{
    std::set<QString> names;
    for (const EmployeeStatusInfo &status : statuses)
        names.insert(attendanceDeptName(status));
    return {names.begin(), names.end()};
}

QString attendanceDeptKey(const QString &name)
{
    // Only the exact word gives the empty key. "Sales" and "SALES" share the key "sales", although
    // attendanceItems lists them as two bands.
    return name == kUnassignedDepartment ? QString() : name.toLower();
}

std::vector<AttendanceItem> attendanceItems(const std::vector<EmployeeStatusInfo> &statuses, const std::set<QString> &collapsed)
{
    // Keyed so that "Unassigned" sorts last and the others by their lower-case names; names
    // that differ in case alone are bands of their own.
    std::map<std::tuple<bool, QString, QString>, std::vector<const EmployeeStatusInfo *>> bands;
    // The bands hold pointers into statuses, which stay valid because the list is not changed
    // during the call; a status is copied only when its row is added.
    for (const EmployeeStatusInfo &status : statuses) {
        const QString name = attendanceDeptName(status);
        bands[{name == kUnassignedDepartment, name.toLower(), name}].push_back(&status);
    }
    std::vector<AttendanceItem> items;
    items.reserve(statuses.size() + bands.size());
    for (auto &[key, members] : bands) {
        // Stable, so employees with the same state and the same lower-case name keep their order
        // from the input.
        std::ranges::stable_sort(members, [](const EmployeeStatusInfo *a, const EmployeeStatusInfo *b) {
            if (a->isCheckedIn != b->isCheckedIn)
                return a->isCheckedIn;
            return a->name.toLower() < b->name.toLower();
        });
        // front() is valid because a band only comes into being with its first member.
        const QString name = attendanceDeptName(*members.front());
        const auto in = std::ranges::count_if(members, [](const EmployeeStatusInfo *status) { return status->isCheckedIn; });
        items.emplace_back(AttendanceSectionItem{.department = name, .listed = static_cast<int>(members.size()), .checkedIn = static_cast<int>(in)});
        // Matched by the exact band name, case included. The header is already added, so its
        // counts cover the hidden rows too.
        if (collapsed.contains(name))
            continue;
        for (const EmployeeStatusInfo *status : members)
            items.emplace_back(*status);
    }
    return items;
}

QString attendanceDuration(std::chrono::minutes duration)
{
    // 65 minutes split into 1 and 5 and read "1h 05m"; zero reads "0m".
    const auto hours = duration.count() / 60;
    const auto minutes = duration.count() % 60;
    if (hours == 0)
        return QStringLiteral("%1m").arg(minutes);
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString attendanceBreakText(const EmployeeStatusInfo &status)
{
    if (status.breakMinutesTaken == 0 && status.breakMinutesRequired == 0)
        return QStringLiteral("\u2013");
    return QStringLiteral("%1 / %2m").arg(status.breakMinutesTaken).arg(status.breakMinutesRequired);
}

} // namespace oz::people
