#pragma once
// Employees as the store decodes them, for the employee dialogs' tests.
#include "core/models/employee_with_attendance.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

namespace oz::test {

inline EmployeeWithAttendance employeeRecord(const char *json)
{
    return EmployeeWithAttendance::fromJson(tk::JsonNode(tk::Json::parse(json)));
}

// A designer paid by the hour, 45 an hour over a 38-hour week.
inline EmployeeWithAttendance annLee()
{
    return employeeRecord(R"({"id":"7","name":"Ann Lee","email":"ann@print.example","role":"Designer","department":"Design",)"
                          R"("salaryType":"hourly","hourlyRate":45,"weeklyHoursThreshold":38,"isActive":true,)"
                          R"("createdAt":"2025-03-07T23:30:00Z"})");
}

} // namespace oz::test
