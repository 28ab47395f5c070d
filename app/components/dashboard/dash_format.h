#pragma once
// How the dashboards write their numbers and moments, in one place: days as "5 Mar" in the
// default locale and local time, ages as "now", "12m", "3h", "6d", quantities with one decimal
// only when they have one, amounts as "$1234.50". Ages read the current time from Clock.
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
// "$" and the amount with exactly two decimals, no thousands separators, a minus kept after the
// sign ("$-12.50"); an amount that rounds to no cents reads "$0.00", never "$-0.00".
[[nodiscard]] QString dashMoney(double amount);

} // namespace oz
