/*
 * Converts a shift to and from JSON, to a readable text and to a hash. The helpers at the top deal
 * with the fields that need special care: minutes and status on reading, moments and none values
 * in the text and the hash. Comparison is generated from the fields, but fromJson, toJson,
 * toString and qHash each list them by hand, so a new field has to be added to all four.
 */
#include "core/models/attendance/shift.h"

#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

#include <QtCore/QHashFunctions>

namespace oz {

namespace {

// Unlike the counts of EmployeeStatusInfo, a missing number of minutes is refused here and not
// taken as zero.
qint64 requiredMinutes(const JsonReader &r, std::string_view key)
{
    return r.required<TruncatedInteger>(key).value;
}

// A status outside the four names is refused with the names that are supported.
ShiftStatus readShiftStatus(const JsonReader &r)
{
    const std::optional<tk::JsonNode> value = r.find("status");
    // Refuses a missing status, then one that is not text, then an unknown name; this order
    // ensures that textValue() is asked only of a text. The dereferences in the return below need
    // fail() to leave the function.
    if (!value || !value->isText() || !enumFromName<ShiftStatus>(value->textValue()))
        r.fail("status", "must be one of incomplete, completed, approved, flagged");
    return *enumFromName<ShiftStatus>(value->textValue());
}

QString describe(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("null"));
}

QString describe(const std::optional<DateTime> &moment)
{
    return moment ? moment->toIso8601String() : QStringLiteral("null");
}

// The UTC mark is hashed with the instant, so one instant held as UTC and as local time feeds the
// hash different values.
size_t hashOf(const DateTime &moment, size_t seed)
{
    return qHashMulti(seed, moment.microsecondsSinceEpoch(), moment.isUtc());
}

// None still mixes a fixed 0 into the seed, so an absent moment takes its own step in the chain.
size_t hashOf(const std::optional<DateTime> &moment, size_t seed)
{
    return moment ? hashOf(*moment, seed) : qHashMulti(seed, 0);
}

} // namespace

// The check-out time, the status reason, the manager's fields and the holiday id may be none, and
// isHolidayWorked is false when missing; the rest is required. Times are kept as read, without the
// change to local time that EmployeeStatusInfo makes.
Shift Shift::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Shift");
    return {.id = r.required<QString>("id"),
            .employeeId = r.required<QString>("employeeId"),
            .date = r.required<DateTime>("date"),
            .checkInTime = r.required<DateTime>("checkInTime"),
            .checkOutTime = r.optional<DateTime>("checkOutTime"),
            .shiftDurationMinutes = requiredMinutes(r, "shiftDurationMinutes"),
            .workMinutes = requiredMinutes(r, "workMinutes"),
            .recordedBreakMinutes = requiredMinutes(r, "recordedBreakMinutes"),
            .policyBreakMinutes = requiredMinutes(r, "policyBreakMinutes"),
            .status = readShiftStatus(r),
            .statusReason = r.optional<QString>("statusReason"),
            .managerNotes = r.optional<QString>("managerNotes"),
            .managerApprovedBy = r.optional<QString>("managerApprovedBy"),
            .managerApprovedAt = r.optional<DateTime>("managerApprovedAt"),
            .isHolidayWorked = r.defaulted<bool>("isHolidayWorked", false),
            .holidayId = r.optional<QString>("holidayId"),
            .createdAt = r.required<DateTime>("createdAt"),
            .updatedAt = r.required<DateTime>("updatedAt")};
}

// Writes the same keys that fromJson reads, so a key renamed in one must be renamed in the other.
tk::Json Shift::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("employeeId", employeeId)
        .add("date", date)
        .add("checkInTime", checkInTime)
        .add("checkOutTime", checkOutTime)
        .add("shiftDurationMinutes", shiftDurationMinutes)
        .add("workMinutes", workMinutes)
        .add("recordedBreakMinutes", recordedBreakMinutes)
        .add("policyBreakMinutes", policyBreakMinutes)
        .add("status", status)
        .add("statusReason", statusReason)
        .add("managerNotes", managerNotes)
        .add("managerApprovedBy", managerApprovedBy)
        .add("managerApprovedAt", managerApprovedAt)
        .add("isHolidayWorked", isHolidayWorked)
        .add("holidayId", holidayId)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .take();
}

QString Shift::toString() const
{
    // The first arg() call fills %1 to %9 and the second takes the lowest numbers left, %10 to
    // %18. Arguments therefore have to stay in the order of the text, nine in each call.
    return QStringLiteral("Shift(id: %1, employeeId: %2, date: %3, checkInTime: %4, checkOutTime: %5, "
                          "shiftDurationMinutes: %6, workMinutes: %7, recordedBreakMinutes: %8, "
                          "policyBreakMinutes: %9, status: %10, statusReason: %11, managerNotes: %12, "
                          "managerApprovedBy: %13, managerApprovedAt: %14, isHolidayWorked: %15, holidayId: %16, "
                          "createdAt: %17, updatedAt: %18)")
        .arg(id, employeeId, date.toIso8601String(), checkInTime.toIso8601String(), describe(checkOutTime),
             QString::number(shiftDurationMinutes), QString::number(workMinutes), QString::number(recordedBreakMinutes),
             QString::number(policyBreakMinutes))
        .arg(textForm(status), describe(statusReason), describe(managerNotes), describe(managerApprovedBy),
             describe(managerApprovedAt), isHolidayWorked ? QStringLiteral("true") : QStringLiteral("false"),
             describe(holidayId), createdAt.toIso8601String(), updatedAt.toIso8601String());
}

// Each step takes the previous result as its seed, so the order of the steps is part of the hash.
// Shifts that compare equal must hash alike, so mix in only what the comparison also looks at.
size_t qHash(const Shift &shift, size_t seed)
{
    seed = qHashMulti(seed, QStringLiteral("Shift"), shift.id, shift.employeeId);
    seed = hashOf(shift.date, seed);
    seed = hashOf(shift.checkInTime, seed);
    seed = hashOf(shift.checkOutTime, seed);
    // A text of none hashes like an empty one. Shifts that differ only in that are unequal yet
    // share a hash, which a hash table allows.
    seed = qHashMulti(seed, shift.shiftDurationMinutes, shift.workMinutes, shift.recordedBreakMinutes,
                      shift.policyBreakMinutes, int(shift.status), shift.statusReason.value_or(QString()),
                      shift.managerNotes.value_or(QString()), shift.managerApprovedBy.value_or(QString()));
    seed = hashOf(shift.managerApprovedAt, seed);
    seed = qHashMulti(seed, shift.isHolidayWorked, shift.holidayId.value_or(QString()));
    seed = hashOf(shift.createdAt, seed);
    return hashOf(shift.updatedAt, seed);
}

} // namespace oz
