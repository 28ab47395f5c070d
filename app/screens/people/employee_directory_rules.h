#pragma once
// What the employees page works out from its list before it draws anything: the status counts
// and department names (always over the full list, so narrowing never changes them), each
// department's colour, the order of the table's rows, its optional columns and the footer's
// words.
#include "components/screen_theme.h"
#include "core/models/employee_with_attendance.h"
#include "screens/people/col_def.h"
#include "screens/people/sort_field.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::people {

struct EmployeeStatusCounts {
    int all = 0;
    int active = 0;
    int inactive = 0;
    friend bool operator==(const EmployeeStatusCounts &, const EmployeeStatusCounts &) = default;
};

// The room the table always keeps for its employee column and the row's margins.
inline constexpr qreal kEmployeeTableReserve = 272;

[[nodiscard]] EmployeeStatusCounts employeeStatusCounts(const std::vector<EmployeeWithAttendance> &employees);
// Every department trimmed, blank ones dropped, exact duplicates removed, sorted by lower case.
[[nodiscard]] QStringList employeeDepartments(const std::vector<EmployeeWithAttendance> &employees);
// The same colour for a name in any letter case; slate for a blank name.
[[nodiscard]] QColor employeeDeptColor(const QString &department, const ScreenTheme &theme);
// "Unassigned" for a blank department.
[[nodiscard]] QString employeeDeptLabel(const QString &department);
// A sorted copy; status ascending puts inactive employees first, shift and week keep the order.
[[nodiscard]] std::vector<EmployeeWithAttendance> sortEmployees(std::vector<EmployeeWithAttendance> employees, SortField key,
                                                                bool ascending);
// The key a column's heading sorts by ("name", "status"...); none for another text.
[[nodiscard]] std::optional<SortField> employeeSortFieldOf(const QString &sortKey);
// The optional columns after the employee column, in their shown order.
[[nodiscard]] const std::vector<ColDef> &employeeColumns();
// "Showing 5 of 12" while some are hidden, else "1 employee" or "12 employees".
[[nodiscard]] QString employeeFooterText(int shown, int total);

} // namespace oz::people
