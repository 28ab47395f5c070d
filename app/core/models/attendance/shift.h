#pragma once
// One recorded working shift of an employee: check-in and check-out, minutes worked and on
// break, its review status and the manager's approval.
#include "core/wire/date_time.h"
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

enum class ShiftStatus { incomplete, completed, approved, flagged };

template<>
struct EnumNames<ShiftStatus> {
    static constexpr std::string_view kType = "ShiftStatus";
    static constexpr std::array<std::string_view, 4> kNames{"incomplete", "completed", "approved", "flagged"};
};

struct Shift {
    QString id;
    QString employeeId;
    DateTime date;
    DateTime checkInTime;
    std::optional<DateTime> checkOutTime;
    qint64 shiftDurationMinutes = 0;
    qint64 workMinutes = 0;
    qint64 recordedBreakMinutes = 0;
    qint64 policyBreakMinutes = 0;
    ShiftStatus status = ShiftStatus::incomplete;
    std::optional<QString> statusReason;
    std::optional<QString> managerNotes;
    std::optional<QString> managerApprovedBy;
    std::optional<DateTime> managerApprovedAt;
    bool isHolidayWorked = false;
    std::optional<QString> holidayId;
    DateTime createdAt;
    DateTime updatedAt;

    [[nodiscard]] static Shift fromJson(const tk::JsonNode &json);
    // All eighteen keys, in order; none as null.
    [[nodiscard]] tk::Json toJson() const;
    // "Shift(id: s1, employeeId: e1, date: 2024-03-05T00:00:00.000, ...)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Shift &, const Shift &) = default;
};

[[nodiscard]] size_t qHash(const Shift &shift, size_t seed = 0);

} // namespace oz
