#pragma once
// What the attendance desk works out from the statuses it holds: the tab counts, the
// department names and keys, the department bands with their rows, and how it writes
// durations and breaks.
#include "core/models/attendance/employee_status_info.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <set>
#include <variant>
#include <vector>

namespace oz::people {

// Counted on the full list, whatever the search and filters; inactive employees count as out.
struct AttendanceCounts {
    int all = 0;
    int checkedIn = 0;
    int checkedOut = 0;
    int alerts = 0;
    friend bool operator==(const AttendanceCounts &, const AttendanceCounts &) = default;
};

struct AttendanceSectionItem {
    QString department;
    int listed = 0;
    int checkedIn = 0;
    friend bool operator==(const AttendanceSectionItem &, const AttendanceSectionItem &) = default;
};

// A department band or one employee's row, in the order the table lists them.
using AttendanceItem = std::variant<AttendanceSectionItem, EmployeeStatusInfo>;

inline const QString kUnassignedDepartment = QStringLiteral("Unassigned");

[[nodiscard]] AttendanceCounts attendanceCounts(const std::vector<EmployeeStatusInfo> &statuses);
// The department trimmed, or "Unassigned" when that leaves nothing.
[[nodiscard]] QString attendanceDeptName(const EmployeeStatusInfo &status);
// The picker's names: distinct, in plain code-unit order.
[[nodiscard]] QStringList attendanceDepartments(const std::vector<EmployeeStatusInfo> &statuses);
// The filter key of a picker name: empty for "Unassigned" (employees without a department).
[[nodiscard]] QString attendanceDeptKey(const QString &name);
// Bands by lower-case name with "Unassigned" last; in a band checked-in first, then by name. A
// collapsed band keeps its header and lists no rows.
[[nodiscard]] std::vector<AttendanceItem> attendanceItems(const std::vector<EmployeeStatusInfo> &statuses,
                                                          const std::set<QString> &collapsed);
// "45m", "1h 05m", "12h 30m".
[[nodiscard]] QString attendanceDuration(std::chrono::minutes duration);
// "10 / 30m"; an en dash in the row when no break is taken nor required.
[[nodiscard]] QString attendanceBreakText(const EmployeeStatusInfo &status);

} // namespace oz::people
