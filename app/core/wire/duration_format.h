#pragma once
// Short texts for a length of time, as the task status display and the dashboards show it.
#include <QtCore/QString>

#include <chrono>

namespace oz {

struct CustomDurationFormatting final {
    // "2h 5m ", "2h  ", " 4m 07s": seconds only below an hour, both blanks always present.
    [[nodiscard]] static QString formatTime(std::chrono::microseconds duration);
};

} // namespace oz
