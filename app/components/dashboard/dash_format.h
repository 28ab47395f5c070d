#pragma once
// How the dashboards write their numbers and moments, in one place: days as "5 Mar" in the
// default locale and local time, ages as "now", "12m", "3h", "6d", quantities with one decimal
// only when they have one. Ages read the current time from Clock.
#include "core/wire/date_time.h"

#include <QString>

namespace oz {

// "5 Mar": the local day and the month's short name in the default locale.
[[nodiscard]] QString dashDayMonth(const DateTime &at);
// The age of a past moment, cut to whole units: under a minute (or in the future) "now", then
// "59m", "23h", "6d", and from a week on the day as dashDayMonth writes it.
[[nodiscard]] QString dashAgo(const DateTime &at);
// "4" for a whole number, "2.5" otherwise (one decimal, rounded).
[[nodiscard]] QString dashQuantity(double value);

} // namespace oz
