/*
 * Decodes one polled status record from JSON. The keys are read through a single JsonReader into
 * one initializer, with small helpers for times and counts, and the alerts and the flag mark are
 * added afterwards. Only "id" is read as required; the other keys have a default or may be none.
 */
#include "core/models/attendance/employee_status_info.h"

#include "core/wire/record_rules.h"

namespace oz {

namespace {

// A missing time stays none; a present one is changed to local time, which the record's fields
// promise.
std::optional<DateTime> localOrNone(std::optional<DateTime> value)
{
    return value ? std::optional(value->toLocal()) : std::nullopt;
}

// A missing count takes the default of TruncatedInteger instead of failing the record.
qint64 truncated(const JsonReader &r, std::string_view key)
{
    return r.defaulted<TruncatedInteger>(key, {}).value;
}

} // namespace

EmployeeStatusInfo EmployeeStatusInfo::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "EmployeeStatusInfo");
    // C++ requires these initializers to keep the order in which the struct declares its fields.
    // currentDuration stays none when missing, so it can be told from zero minutes, while
    // totalWorkedToday falls back to zero.
    EmployeeStatusInfo info{
        .id = r.required<QString>("id"),
        .name = r.defaulted<QString>("name", {}),
        .email = r.defaulted<QString>("email", {}),
        .role = r.defaulted<QString>("role", {}),
        .department = r.defaulted<QString>("department", {}),
        .phone = r.defaulted<QString>("phone", {}),
        .isActive = r.defaulted<bool>("isActive", true),
        .isCheckedIn = r.defaulted<bool>("isCheckedIn", false),
        .lastCheckInTime = localOrNone(r.optional<DateTime>("lastCheckInTime")),
        .lastCheckOutTime = localOrNone(r.optional<DateTime>("lastCheckOutTime")),
        .currentDuration = r.optional<std::chrono::minutes>("currentDuration"),
        .shiftCount = truncated(r, "shiftCount"),
        .totalWorkedToday = r.defaulted<std::chrono::minutes>("totalWorkedToday", std::chrono::minutes(0)),
        .breakMinutesTaken = truncated(r, "breakMinutesTaken"),
        .breakMinutesRequired = truncated(r, "breakMinutesRequired"),
        .breakViolation = r.defaulted<bool>("breakViolation", false),
        .weeklyHoursWorked = r.defaulted<double>("weeklyHoursWorked", 0),
        .weeklyOvertimeHours = r.defaulted<double>("weeklyOvertimeHours", 0),
        .weekendDaysWorked = truncated(r, "weekendDaysWorked"),
        .holidaysWorked = truncated(r, "holidaysWorked"),
        .isConsecutiveWeekends = r.defaulted<bool>("isConsecutiveWeekends", false),
    };
    // "alerts" must be a list; its entries are not tested, and one that is not text is kept
    // in its JSON form rather than dropped.
    for (const tk::JsonNode &alert : r.optionalList("alerts", [](const tk::JsonNode &entry) { return entry; }))
        info.alerts.append(jsonTextForm(alert));
    info.hasFlags = r.defaulted<bool>("hasFlags", false);
    return info;
}

} // namespace oz
