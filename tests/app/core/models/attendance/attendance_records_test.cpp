/*
 * Fixes the wire behaviour of three attendance records: an employee's status, the generic response
 * envelope and a shift. JSON text goes through parse and then a record's fromJson, and the tests
 * look at the fields, at the JSON written back, or at the DecodeError. The common rule is that a
 * missing or null optional value falls back to a default, while a value of the wrong kind is
 * refused. The envelope and the shift are also checked for equality and for hashes that agree with
 * it.
 */
#include "core/models/attendance/attendance_api_response.h"
#include "core/models/attendance/employee_status_info.h"
#include "core/models/attendance/shift.h"

#include "core/wire/decode_error.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using namespace std::chrono_literals;

tk::Json parse(const char *text)
{
    return tk::Json::parse(text);
}

TEST(EmployeeStatusInfo, OnlyIdGivesTheLenientDefaults)
{
    const EmployeeStatusInfo info = EmployeeStatusInfo::fromJson(parse(R"({"id":"e1"})"));
    EXPECT_EQ(info.id, "e1");
    EXPECT_TRUE(info.name.isEmpty() && info.email.isEmpty() && info.role.isEmpty() && info.department.isEmpty()
                && info.phone.isEmpty());
    EXPECT_TRUE(info.isActive);
    EXPECT_FALSE(info.isCheckedIn);
    EXPECT_FALSE(info.lastCheckInTime);
    EXPECT_FALSE(info.currentDuration);
    EXPECT_EQ(info.totalWorkedToday, 0min);
    EXPECT_EQ(info.shiftCount + info.breakMinutesTaken + info.weekendDaysWorked + info.holidaysWorked, 0);
    EXPECT_TRUE(info.alerts.isEmpty());
    EXPECT_FALSE(info.hasFlags);
}

TEST(EmployeeStatusInfo, NumbersDurationsAndTimes)
{
    const EmployeeStatusInfo info = EmployeeStatusInfo::fromJson(parse(R"({"id":"e1","shiftCount":2.9,
        "weeklyHoursWorked":40,"currentDuration":{"inMinutes":90,"inHours":1.5},"isActive":null,
        "lastCheckInTime":"2024-03-05T14:00:00Z","alerts":["late"]})"));
    // Fractions are cut off, not rounded: 2.9 becomes 2, where rounding would give 3.
    EXPECT_EQ(info.shiftCount, 2);
    EXPECT_DOUBLE_EQ(info.weeklyHoursWorked, 40.0);
    EXPECT_EQ(info.currentDuration, 90min);
    // An explicit null counts as missing, so the default of true applies; only a real false, as in
    // the last check of this test, makes the employee inactive.
    EXPECT_TRUE(info.isActive);
    ASSERT_TRUE(info.lastCheckInTime);
    // The text ends in Z, yet the value is held as local time. The next check therefore compares
    // the instant in microseconds, which does not depend on the zone of the machine.
    EXPECT_FALSE(info.lastCheckInTime->isUtc());
    EXPECT_EQ(info.lastCheckInTime->microsecondsSinceEpoch(),
              DateTime::parse("2024-03-05T14:00:00Z")->microsecondsSinceEpoch());
    EXPECT_EQ(info.alerts, QStringList{"late"});
    EXPECT_FALSE(EmployeeStatusInfo::fromJson(parse(R"({"id":"e1","isActive":false})")).isActive);
}

TEST(EmployeeStatusInfo, RefusesMalformedValues)
{
    // Leniency ends at the kind of a value. An empty duration object or a bare 90 is no duration,
    // and "yes" or "40" is not converted to a flag or a number.
    for (const char *json : {R"({"name":"No id"})", R"({"id":"e1","currentDuration":{}})",
                             R"({"id":"e1","currentDuration":90})", R"({"id":"e1","isCheckedIn":"yes"})",
                             R"({"id":"e1","weeklyHoursWorked":"40"})", R"({"id":"e1","lastCheckInTime":"later"})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)EmployeeStatusInfo::fromJson(parse(json)), DecodeError);
    }
}

using JsonResponse = AttendanceApiResponse<tk::Json>;

TEST(AttendanceApiResponse, NullDataNeverReachesTheConverterAndFlagsDefaultEmpty)
{
    // The converter records its own call, since a converter that was handed null and returned it
    // could otherwise go unnoticed.
    bool called = false;
    const JsonResponse response = JsonResponse::fromJson(parse(R"({"success":false,"data":null})"), [&](const tk::Json &json) {
        called = true;
        return json;
    });
    EXPECT_FALSE(called);
    EXPECT_FALSE(response.data());
    EXPECT_TRUE(response.flags().isEmpty());
    EXPECT_FALSE(response.success());
}

TEST(AttendanceApiResponse, RefusesNonTextFlagsAndMissingSuccess)
{
    // A converter that returns its input keeps the payload out of the test, so a DecodeError here
    // can come only from the envelope's own keys.
    const auto identity = [](const tk::Json &json) { return json; };
    EXPECT_THROW((void)JsonResponse::fromJson(parse(R"({"success":true,"flags":[1]})"), identity), DecodeError);
    EXPECT_THROW((void)JsonResponse::fromJson(parse(R"({"data":{}})"), identity), DecodeError);
}

TEST(AttendanceApiResponse, WritesAllFourKeysAndComparesDeeply)
{
    const auto identity = [](const tk::Json &json) { return json; };
    const tk::Json json = parse(R"({"success":true,"data":{"shift":{"id":"s","n":[1,2]}},"error":null,"flags":["late","break"]})");
    const JsonResponse response = JsonResponse::fromJson(json, identity);
    // Comparing the dumped text checks the order of the keys as well as their values. The check
    // after it shows that absent data, error and flags are still written, as null, null and an
    // empty list.
    EXPECT_EQ(response.toJson(identity).dump(), json.dump());
    EXPECT_EQ(JsonResponse::fromJson(parse(R"({"success":true})"), identity).toJson(identity).dump(),
              R"({"success":true,"data":null,"error":null,"flags":[]})");

    const JsonResponse same = JsonResponse::fromJson(json, identity);
    // The missing error key reads like the null one, so the swapped numbers in n, two levels down,
    // are the only difference. Equality has to compare the payload in depth to see it.
    const JsonResponse other = JsonResponse::fromJson(
        parse(R"({"success":true,"data":{"shift":{"id":"s","n":[2,1]}},"flags":["late","break"]})"), identity);
    EXPECT_EQ(response, same);
    EXPECT_EQ(qHash(response), qHash(same));
    EXPECT_NE(response, other);
}

// An open shift: it has no checkOutTime, its date has no time part, and createdAt carries
// microseconds that a millisecond format would lose.
const char *kShift = R"({"id":"s1","employeeId":"e1","date":"2024-03-05","checkInTime":"2024-03-05T08:00:00.000Z",
    "shiftDurationMinutes":480,"workMinutes":30.7,"recordedBreakMinutes":30,"policyBreakMinutes":30,
    "status":"approved","createdAt":"2024-03-05T08:00:00.000123Z","updatedAt":"2024-03-05T16:00:00Z"})";

TEST(Shift, OpenShiftRoundTripsWithNullsAndTruncatedMinutes)
{
    const Shift shift = Shift::fromJson(parse(kShift));
    EXPECT_EQ(shift.workMinutes, 30);
    EXPECT_FALSE(shift.checkOutTime);
    EXPECT_FALSE(shift.isHolidayWorked);
    EXPECT_EQ(shift.status, ShiftStatus::approved);

    const tk::Json written = shift.toJson();
    EXPECT_TRUE(written.at("checkOutTime").is_null());
    EXPECT_EQ(written.at("createdAt"), "2024-03-05T08:00:00.000123Z");
    // The bare date is read as midnight and written without a Z, unlike createdAt, so it does not
    // move to another day between zones.
    EXPECT_EQ(written.at("date"), "2024-03-05T00:00:00.000");
    // The input has 11 keys, so values that were absent are written too, as checkOutTime shows
    // with its null.
    EXPECT_EQ(written.size(), 18u);
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ(Shift::fromJson(written), shift);
    EXPECT_EQ(qHash(Shift::fromJson(written)), qHash(shift));
    EXPECT_TRUE(shift.toString().startsWith("Shift(id: s1, employeeId: e1, "));
    EXPECT_TRUE(shift.toString().contains("status: ShiftStatus.approved"));
}

TEST(Shift, DiffersByUpdatedAtAndRefusesUnknownStatus)
{
    Shift later = Shift::fromJson(parse(kShift));
    // Only updatedAt changes, so the two shifts differ only if equality includes it.
    later.updatedAt = later.updatedAt + std::chrono::minutes(1);
    EXPECT_NE(later, Shift::fromJson(parse(kShift)));

    // Status names are matched by exact case. The same object then loses its status altogether,
    // which is refused as well, because there is no default status.
    tk::Json capital = parse(kShift);
    capital["status"] = "Approved";
    EXPECT_THROW((void)Shift::fromJson(capital), DecodeError);
    capital.erase("status");
    EXPECT_THROW((void)Shift::fromJson(capital), DecodeError);
}

} // namespace
} // namespace oz
