/*
 * Builds a greeting and a short date from fixed English words, so neither changes with the
 * system's locale.
 */
#include "components/greeting_text.h"

#include <array>

namespace oz {

QString greetingWord(QTime time)
{
    if (time.hour() < 12)
        return QStringLiteral("Good morning");
    if (time.hour() < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

QString greetingDate(QDate date)
{
    static constexpr std::array<const char *, 7> kDays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static constexpr std::array<const char *, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The date must be valid: Qt counts days and months from 1, hence the subtraction, and gives 0
    // for an invalid date.
    return QStringLiteral("%1, %2 %3")
        .arg(QString::fromLatin1(kDays[size_t(date.dayOfWeek() - 1)]), QString::fromLatin1(kMonths[size_t(date.month() - 1)]))
        .arg(date.day());
}

} // namespace oz
