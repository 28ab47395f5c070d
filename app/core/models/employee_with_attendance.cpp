/*
 * Decodes one employee record, insisting on id, name and email and filling in the other settings
 * when they are absent.
 */
#include "core/models/employee_with_attendance.h"

#include "core/wire/date_time.h"
#include "core/wire/json_reader.h"

namespace oz {

EmployeeWithAttendance EmployeeWithAttendance::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "EmployeeWithAttendance");
    EmployeeWithAttendance employee;
    employee.id = r.required<QString>("id");
    employee.name = r.required<QString>("name");
    employee.email = r.required<QString>("email");
    employee.role = r.defaulted<QString>("role", QStringLiteral("General Staff"));
    employee.department = r.defaulted<QString>("department", QStringLiteral("Operations"));
    // Going through the text form lets the rate arrive as a number or as text; text that is no
    // decimal number gives 0 instead of a failure.
    if (r.has("hourlyRate"))
        employee.hourlyRate = parseDecimal(jsonTextForm(*r.find("hourlyRate"))).value_or(0.0);
    employee.salaryType = r.defaulted<QString>("salaryType", QStringLiteral("hourly"));
    employee.isActive = r.defaulted<bool>("isActive", true);
    employee.weeklyHoursThreshold = r.optional<int>("weeklyHoursThreshold");
    // The fallback is the moment of decoding, so two decodes of the same reply without this key
    // can compare unequal.
    employee.createdAt = r.defaulted<DateTime>("createdAt", DateTime::now());
    return employee;
}

} // namespace oz
