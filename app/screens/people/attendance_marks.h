#pragma once
// The marks the attendance desk's rows and its details panel draw alike: a department's colour,
// the "Checked in" / "Out" pill, a time of day, and the check-in or check-out button, whose
// caption turns to a spinning ring while its request runs.
#include "components/screen_theme.h"
#include "core/models/attendance/employee_status_info.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace oz::people {

// Unassigned is grey; any other name always gets the same one of six colours.
[[nodiscard]] QColor attendanceDeptColor(const QString &name, const ScreenTheme &theme);
// "HH:mm" in local time; an en dash without a time.
[[nodiscard]] QString attendanceTime(const std::optional<DateTime> &time);
// The pill's width for the painter's font.
[[nodiscard]] int attendanceStatusPillWidth(const QPainter &painter, bool checkedIn);
// The pill 22 high, from `left`, centred on `centreY`, in the painter's font.
void paintAttendanceStatusPill(QPainter &painter, int left, int centreY, bool checkedIn, const ScreenTheme &theme);
// `spin`: the ring's turn in degrees while pending.
void paintCheckInOutButton(QPainter &painter, const QRect &button, bool checkedIn, bool pending, qreal spin, const ScreenTheme &theme);

} // namespace oz::people
