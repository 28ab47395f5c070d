#pragma once
// One employee's attendance right now, as the attendance desk polls it: check-in state, today's
// and this week's hours, breaks, weekend and holiday work, alerts. Read leniently: most keys
// fall back to empty or zero.
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <optional>

namespace oz {

struct EmployeeStatusInfo {
    QString id;
    QString name;
    QString email;
    QString role;
    QString department;
    QString phone;
    bool isActive = true;
    bool isCheckedIn = false;
    std::optional<DateTime> lastCheckInTime;  // local time
    std::optional<DateTime> lastCheckOutTime; // local time
    std::optional<std::chrono::minutes> currentDuration;
    qint64 shiftCount = 0;
    std::chrono::minutes totalWorkedToday{0};
    qint64 breakMinutesTaken = 0;
    qint64 breakMinutesRequired = 0;
    bool breakViolation = false;
    double weeklyHoursWorked = 0;
    double weeklyOvertimeHours = 0;
    qint64 weekendDaysWorked = 0;
    qint64 holidaysWorked = 0;
    bool isConsecutiveWeekends = false;
    QStringList alerts;
    bool hasFlags = false;

    [[nodiscard]] static EmployeeStatusInfo fromJson(const tk::JsonNode &json);

    friend bool operator==(const EmployeeStatusInfo &, const EmployeeStatusInfo &) = default;
};

} // namespace oz
