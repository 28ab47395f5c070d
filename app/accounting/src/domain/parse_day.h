#pragma once
// Tolerant reading of what a user types into a date field: with or without separators, with
// English month names, two-digit years or no year, in the order the day format gives. Texts
// that are not a day, or could be more than one, get a message ending in the format's hint.
#include "accounting/src/domain/day_format.h"
#include "accounting/src/domain/day_parse.h"

#include <QString>

namespace oz::accounting {

// A day typed without a year falls in `currentYear`.
[[nodiscard]] DayParse parseDay(const QString &text, DayFormat format, int currentYear);
// As above, in the year of today's local date.
[[nodiscard]] DayParse parseDay(const QString &text, DayFormat format);

} // namespace oz::accounting
