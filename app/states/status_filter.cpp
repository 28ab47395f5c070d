/*
 * Decides which employees pass the attendance filter. apply runs accepts on each employee, and
 * accepts requires the search text, the department and the status to match together; a criterion
 * that was not set lets everyone through.
 */
#include "states/status_filter.h"

#include <algorithm>

namespace oz {
namespace {

bool statusMatches(const QString &status, const EmployeeStatusInfo &employee)
{
    if (status == QLatin1String("all"))
        return true;
    if (status == QLatin1String("checked_in"))
        return employee.isCheckedIn;
    if (status == QLatin1String("checked_out"))
        return !employee.isCheckedIn;
    if (status == QLatin1String("has_alerts"))
        return employee.hasFlags;
    if (status == QLatin1String("inactive"))
        return !employee.isActive;
    // A status word not listed above matches nobody, so a new filter value needs its own branch
    // here.
    return false;
}

} // namespace

bool StatusFilter::accepts(const EmployeeStatusInfo &employee) const
{
    // A blank search matches everyone. Otherwise the text may stand anywhere in the name, email or
    // id: " Ann " becomes "ann" and finds "Joanna".
    const QString needle = search.value_or(QString()).trimmed().toLower();
    const bool found = needle.isEmpty() || employee.name.toLower().contains(needle) || employee.email.toLower().contains(needle)
                       || employee.id.toLower().contains(needle);
    const QString wantedDepartment = department.value_or(QStringLiteral("all")).trimmed().toLower();
    // Unlike the search text, the department must match as a whole, not in part.
    const bool inDepartment = wantedDepartment == QLatin1String("all") || employee.department.toLower() == wantedDepartment;
    return found && inDepartment && statusMatches(status.value_or(QStringLiteral("all")).toLower(), employee);
}

std::vector<EmployeeStatusInfo> StatusFilter::apply(const std::vector<EmployeeStatusInfo> &statuses) const
{
    std::vector<EmployeeStatusInfo> passed;
    std::copy_if(statuses.begin(), statuses.end(), std::back_inserter(passed),
                 [this](const EmployeeStatusInfo &employee) { return accepts(employee); });
    return passed;
}

} // namespace oz
