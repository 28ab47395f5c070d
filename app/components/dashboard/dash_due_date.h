#pragma once
// The due chip of a dashboard task row: its text, counted in calendar days from today, and
// whether it shows as overdue. Both read the current time from Clock.
#include "core/wire/date_time.h"

#include <QString>

namespace oz {

// "Today", "Tomorrow", "Yesterday", "In 3d", "2d overdue" or "9/3/26" past a week ahead.
[[nodiscard]] QString formatDueDate(const DateTime &due);
// Past the due moment and not "completed".
[[nodiscard]] bool isDueOverdue(const DateTime &due, const QString &status);

} // namespace oz
