#pragma once
// The request keys of the attendance holder's bookkeeping: one for the full status list, one per
// employee's status, and one per employee shared by check-in and check-out (a row shows one busy
// state for either).
#include <QString>

namespace oz {

struct AttendanceKeys final {
    static inline const QString statuses = QStringLiteral("statuses");
    [[nodiscard]] static QString status(const QString &employeeId) { return QStringLiteral("status:") + employeeId; }
    [[nodiscard]] static QString checkInOut(const QString &employeeId) { return QStringLiteral("checkInOut:") + employeeId; }
};

} // namespace oz
