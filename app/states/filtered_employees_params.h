#pragma once
// The key of the filtered employee list: search text as typed, status ("all", "active",
// "inactive") and department ("all" or a name). Equal keys share one filtered result.
#include "core/models/employee_with_attendance.h"

#include <QHashFunctions>
#include <QString>

#include <vector>

namespace oz {

struct FilteredEmployeesParams final {
    QString search;
    QString status = QStringLiteral("all");
    QString department = QStringLiteral("all");

    [[nodiscard]] bool accepts(const EmployeeWithAttendance &employee) const;
    [[nodiscard]] std::vector<EmployeeWithAttendance> apply(const std::vector<EmployeeWithAttendance> &employees) const;

    friend bool operator==(const FilteredEmployeesParams &, const FilteredEmployeesParams &) = default;
    friend size_t qHash(const FilteredEmployeesParams &params, size_t seed = 0)
    {
        return qHashMulti(seed, params.search, params.status, params.department);
    }
};

} // namespace oz
