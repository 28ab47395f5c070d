/*
 * Turns a duration into display text by cutting it to whole hours, minutes and seconds, taking the
 * larger units out of each, and joining the parts that apply.
 */
#include "core/wire/duration_format.h"

namespace oz {

QString CustomDurationFormatting::formatTime(std::chrono::microseconds duration)
{
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    const auto totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count();
    // For 3725 s, hours is 1 and totalMinutes 62, so minutes is 2 and seconds 3725 - 3720 = 5.
    const auto minutes = totalMinutes - 60 * hours;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count() - 60 * totalMinutes;
    const QString hourPart = hours >= 1 ? QString::number(hours) + QLatin1Char('h') : QString();
    const QString minutePart = (minutes != 0 || hours < 1) ? QString::number(minutes) + QLatin1Char('m') : QString();
    const QString secondPart =
        hours < 1 ? QString::number(seconds).rightJustified(2, QLatin1Char('0')) + QLatin1Char('s') : QString();
    return hourPart + QLatin1Char(' ') + minutePart + QLatin1Char(' ') + secondPart;
}

} // namespace oz
