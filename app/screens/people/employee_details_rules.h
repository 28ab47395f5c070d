#pragma once
// How the employee details write who the employee is: the avatar's letters and colour, and the
// figures of the record as the rows show them.
#include "core/models/employee_with_attendance.h"

#include <QColor>
#include <QString>

#include <array>

namespace oz::people {

// The avatar colours, used as they are in both looks.
inline constexpr std::array<QRgb, 5> kEmployeeAvatarColours{0xFF2563EB, 0xFF10B981, 0xFFF97316, 0xFF8B5CF6, 0xFFEC4899};

// The first letter of every word, upper-cased ("Ann  Lee" gives "AL"); "?" for an empty name.
[[nodiscard]] QString employeeLetters(const QString &name);
// The avatar colour of `id`: a hash of its UTF-16 code units that is the same in every run
// (Qt's own hash is seeded per process), modulo 5.
[[nodiscard]] QRgb employeeAvatarColour(const QString &id);
// "$45.00 / hr".
[[nodiscard]] QString hourlyRateText(double rate);
// "40 hrs", or an en dash when the record has no threshold.
[[nodiscard]] QString weeklyThresholdText(const std::optional<int> &threshold);

} // namespace oz::people
