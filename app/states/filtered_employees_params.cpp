/*
 * Decides which employees a filter key lets through: apply runs accepts on each one and copies
 * those that pass in their given order, so search, status and department must all agree.
 */
#include "states/filtered_employees_params.h"

#include <algorithm>

namespace oz {

bool FilteredEmployeesParams::accepts(const EmployeeWithAttendance &employee) const
{
    // The search is not trimmed: a leading blank is part of what is looked for.
    const QString needle = search.toLower();
    const bool found = needle.isEmpty() || employee.name.toLower().contains(needle) || employee.email.toLower().contains(needle)
                       || employee.id.toLower().contains(needle);
    // Status is compared case-sensitively, unlike the department's name: a text other than these
    // three, such as "Active", lets nobody through and the result is empty.
    const bool statusPasses = status == QLatin1String("all") || (status == QLatin1String("active") && employee.isActive)
                              || (status == QLatin1String("inactive") && !employee.isActive);
    const bool inDepartment = department == QLatin1String("all") || employee.department.toLower() == department.toLower();
    return found && statusPasses && inDepartment;
}

std::vector<EmployeeWithAttendance> FilteredEmployeesParams::apply(const std::vector<EmployeeWithAttendance> &employees) const
{
    std::vector<EmployeeWithAttendance> passed;
    std::copy_if(employees.begin(), employees.end(), std::back_inserter(passed),
                 [this](const EmployeeWithAttendance &employee) { return accepts(employee); });
    return passed;
}

} // namespace oz
