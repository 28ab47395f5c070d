#pragma once
// Texts for a moment: relative ones, "Today 02:30 PM" for schedules and "10 minutes ago" for
// activity, which read the current time from Clock; and calendar ones, "Mar 05, 2025" for due
// days and "Mar 05, 2025 14:30" for start times (or "Mar 05, 2025 · 14:30", "Mar 05, 14:30"), read on the value's own clock.
#include "core/wire/date_time.h"

#include <QtCore/QString>

#include <optional>

namespace oz {

struct CustomDateTimeFormatting final {
    // "Today 02:30 PM", "Tomorrow 09:00 AM" or "Mar 05, 02:30 PM"; none for none.
    [[nodiscard]] static std::optional<QString> formatDisplay(const std::optional<DateTime> &dateTime);
};

struct EventAgo final {
    // "Just now", "10 minutes ago", "2hrs 15mins ago", "Happening soon", "In 30 minutes".
    [[nodiscard]] static QString eventAgo(const DateTime &dateTime);
};

// "Mar 05, 2025": the month's short name in the default locale, the day in two digits, the year.
[[nodiscard]] QString monthDayYear(const DateTime &dateTime);
// "Dec 10, 2026" / "Mar 5, 2025": the month's short English name, the day without a leading
// zero and the year, taken in local time whatever clock the value was read on.
[[nodiscard]] QString localMonthDayYear(const DateTime &dateTime);
// "Mar 05, 2025 14:30": monthDayYear and the time on the 24-hour clock.
[[nodiscard]] QString monthDayYearTime(const DateTime &dateTime);
// "Mar 05, 2025 · 14:30": the same with a middle dot between the day and the time.
[[nodiscard]] QString monthDayYearDotTime(const DateTime &dateTime);
// "Mar 05, 14:30": the month's short name, the day in two digits and the 24-hour time.
[[nodiscard]] QString monthDayTime(const DateTime &dateTime);

} // namespace oz
