#pragma once
// How the materials screens write the moments of materials and stock movements: always in the
// fields the server's text gave (a time sent in UTC stays in UTC), never moved to local time.
#include "core/wire/date_time.h"

#include <QString>

namespace oz {

// "5 Mar 2025".
[[nodiscard]] QString dayMonthYear(const DateTime &at);
// "07/03/2025  14:05": the day, two blanks and the time.
[[nodiscard]] QString receivedText(const DateTime &at);
// "Today · 14:05", "Yesterday · 23:59", otherwise "07/03/2025 · 14:05" (earlier days and
// days to come alike), by calendar days between `at`'s day and `now`'s.
[[nodiscard]] QString relativeDate(const DateTime &at, const DateTime &now);

} // namespace oz
