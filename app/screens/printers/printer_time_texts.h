#pragma once
// The printer workspace's texts of time: a printer's total run time on its card, how long a
// job has been printing, and that span as the card and the details show it.
#include "core/wire/date_time.h"

#include <QString>

#include <chrono>

namespace oz {

// Below an hour the minutes ("45m"), else the whole hours, the rest dropped ("1h" for 119).
[[nodiscard]] QString fmtMinutes(int minutes);
// "just started" under a minute (or for a negative span), "45m" under an hour, "3h 05m" under a
// day, else "2d 3h".
[[nodiscard]] QString fmtDuration(std::chrono::microseconds duration);
// The span from `start` to `now` as fmtDuration gives it, after "for " unless it is "just started".
[[nodiscard]] QString elapsedText(const DateTime &start, const DateTime &now);

} // namespace oz
