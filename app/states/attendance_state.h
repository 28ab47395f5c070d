#pragma once
// What the attendance desk knows: the shifts of this sign-in's check-ins and check-outs, each
// employee's latest status in the order the server listed them, and per request key whether it
// has succeeded once, is running, or last failed with a text. Held by AttendanceNotifier.
#include "core/models/attendance/employee_status_info.h"
#include "core/models/attendance/shift.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace oz {

struct AttendanceState final {
    [[nodiscard]] bool isPending(const QString &key) const { return pending.contains(key); }
    // The full status list has loaded at least once.
    [[nodiscard]] bool isLoaded() const;
    // The last failure of the full status list, until it runs again.
    [[nodiscard]] std::optional<QString> errorFor() const;

    [[nodiscard]] AttendanceState started(const QString &key) const;
    [[nodiscard]] AttendanceState succeeded(const QString &key) const;
    [[nodiscard]] AttendanceState failed(const QString &key, QString text) const;
    // An employee's status replaces theirs in place, or joins the end.
    [[nodiscard]] AttendanceState withStatus(EmployeeStatusInfo status) const;
    [[nodiscard]] AttendanceState withShift(Shift shift) const;

    std::map<QString, Shift> shifts;
    std::vector<EmployeeStatusInfo> employeeStatuses;
    std::set<QString> loaded;
    std::set<QString> pending;
    std::map<QString, QString> errors;

    friend bool operator==(const AttendanceState &, const AttendanceState &) = default;
};

} // namespace oz
