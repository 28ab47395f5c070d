#pragma once
// One employee of the attendance desk with pay settings; missing settings take the desk's
// defaults.
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct EmployeeWithAttendance final {
    [[nodiscard]] static EmployeeWithAttendance fromJson(const tk::JsonNode &json);

    QString id;
    QString name;
    QString email;
    QString role;
    QString department;
    double hourlyRate = 0;
    QString salaryType;
    bool isActive = true;
    std::optional<int> weeklyHoursThreshold;
    DateTime createdAt;

    friend bool operator==(const EmployeeWithAttendance &, const EmployeeWithAttendance &) = default;
};

} // namespace oz
