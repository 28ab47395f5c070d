#pragma once
// The attendance desk's filter, the key of filteredStatusProvider: department, search text and
// status ("all", "checked_in", "checked_out", "has_alerts", "inactive"), compared without
// regard to case and surrounding blanks when applied. Equal filters share one result.
#include "core/models/attendance/employee_status_info.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct StatusFilter final {
    std::optional<QString> department;
    std::optional<QString> search;
    std::optional<QString> status;

    [[nodiscard]] bool accepts(const EmployeeStatusInfo &employee) const;
    // The statuses that pass, in the order given.
    [[nodiscard]] std::vector<EmployeeStatusInfo> apply(const std::vector<EmployeeStatusInfo> &statuses) const;

    friend bool operator==(const StatusFilter &, const StatusFilter &) = default;
    friend size_t qHash(const StatusFilter &filter, size_t seed = 0)
    {
        return qHashMulti(seed, filter.department.value_or(QString()), filter.search.value_or(QString()),
                          filter.status.value_or(QString()), filter.department.has_value(), filter.search.has_value(),
                          filter.status.has_value());
    }
};

} // namespace oz
