#pragma once
// How the people pages write dates and names. Dates are read from the calendar fields the value
// carries (a UTC moment keeps its UTC day), in English whatever the locale.
#include "core/models/member.h"
#include "core/wire/date_time.h"

#include <QString>

namespace oz::people {

// "Mar 7, 2025": the short month, the day without a leading zero, the year.
[[nodiscard]] QString fmtDate(const DateTime &dateTime);
// "March 7, 2025": the same with the month's full name.
[[nodiscard]] QString longDate(const DateTime &dateTime);
// The name with its first character upper-cased and the rest as stored; "Unnamed" when empty.
[[nodiscard]] QString shownName(const QString &name);
// The first characters of the first two words, upper-cased; "?" for a name without words.
[[nodiscard]] QString initials(const QString &name);
// An invitation's avatar letters: the first letters of the address's first two pieces (split at
// ".", "_", "-" and "+" before the "@") when both are there, else its first two characters.
[[nodiscard]] QString emailInitials(const QString &email);
// The open tasks column: their number, or an en dash (drawn faint) when there are none.
[[nodiscard]] QString openTasksText(const Member &member);
// "3 open", or "None" when the member has no open task.
[[nodiscard]] QString assignedTasksLine(const Member &member);

} // namespace oz::people
