#pragma once
// Relative texts for a moment: "Today 02:30 PM" for schedules, "10 minutes ago" for activity.
// Both read the current time from Clock.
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

} // namespace oz
