/*
 * Turns a DateTime into display text. formatDisplay and eventAgo compare it with DateTime::now(),
 * the first by calendar day and the second by elapsed time, and word the result in fixed English.
 * The other functions take no current time: they read the value's fields and format them through
 * QLocale.
 */
#include "core/wire/date_time_format.h"

#include "core/wire/date_time.h"


#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTime>

#include <cmath>

namespace oz {
namespace {

DateTime localMidnightOf(const DateTime::Fields &fields)
{
    return DateTime::local({fields.year, fields.month, fields.day});
}

// The caller passes whole quarters: 1 and 0 give "1hr ago", 2 and 15 give "2hrs 15mins ago".
QString hoursText(long long hours, long long minutesPart)
{
    if (minutesPart == 0)
        return hours == 1 ? QStringLiteral("1hr ago") : QString::number(hours) + QLatin1String("hrs ago");
    return QString::number(hours) + QLatin1String(hours == 1 ? "hr " : "hrs ") + QString::number(minutesPart)
           + QLatin1String("mins ago");
}

// "14:30", on the value's own clock.
QString dateTimeHoursMinutes(const DateTime &dateTime)
{
    const DateTime::Fields fields = dateTime.fields();
    return QLocale().toString(QTime(fields.hour, fields.minute), QStringLiteral("HH:mm"));
}

} // namespace

std::optional<QString> CustomDateTimeFormatting::formatDisplay(const std::optional<DateTime> &dateTime)
{
    if (!dateTime)
        return std::nullopt;
    const DateTime today = localMidnightOf(DateTime::now().fields());
    const DateTime tomorrow = today + std::chrono::hours(24);
    // The calendar fields are read on the value's own clock, as they are shown.
    const DateTime::Fields fields = dateTime->fields();
    // Both sides are rebuilt as local midnights because == also compares the kind; a UTC value
    // could not equal today otherwise.
    const DateTime day = localMidnightOf(fields);
    const QLocale locale;
    const QString time = locale.toString(QTime(fields.hour, fields.minute), QStringLiteral("hh:mm AP"));
    if (day == today)
        return QLatin1String("Today ") + time;
    if (day == tomorrow)
        return QLatin1String("Tomorrow ") + time;
    return locale.toString(QDate(fields.year, fields.month, fields.day), QStringLiteral("MMM dd")) + QLatin1String(", ")
           + time;
}

QString monthDayYear(const DateTime &dateTime)
{
    const DateTime::Fields fields = dateTime.fields();
    return QLocale().toString(QDate(fields.year, fields.month, fields.day), QStringLiteral("MMM dd, yyyy"));
}

QString localMonthDayYear(const DateTime &dateTime)
{
    // toLocal keeps the instant, so a UTC value near midnight can show a different day than
    // monthDayYear does.
    const DateTime::Fields fields = dateTime.toLocal().fields();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate(fields.year, fields.month, fields.day), QStringLiteral("MMM d, yyyy"));
}

QString monthDayYearTime(const DateTime &dateTime)
{
    return monthDayYear(dateTime) + QLatin1Char(' ') + dateTimeHoursMinutes(dateTime);
}

QString monthDayYearDotTime(const DateTime &dateTime)
{
    return monthDayYear(dateTime) + QStringLiteral(" · ") + dateTimeHoursMinutes(dateTime);
}

QString monthDayTime(const DateTime &dateTime)
{
    const DateTime::Fields fields = dateTime.fields();
    return QLocale().toString(QDate(fields.year, fields.month, fields.day), QStringLiteral("MMM dd")) + QLatin1String(", ")
           + dateTimeHoursMinutes(dateTime);
}

QString EventAgo::eventAgo(const DateTime &dateTime)
{
    const auto difference = DateTime::now() - dateTime;
    if (difference.count() < 0) {
        // Whole minutes are cut, not rounded, and hours are not split off: 4 min 59 s ahead is
        // "Happening soon", 90 minutes is "In 90 minutes".
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(-difference).count();
        return minutes < 5 ? QStringLiteral("Happening soon")
                           : QLatin1String("In ") + QString::number(minutes) + QLatin1String(" minutes");
    }
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(difference).count();
    if (minutes < 5)
        return QStringLiteral("Just now");
    if (minutes <= 8)
        return QStringLiteral("5 minutes ago");
    if (minutes <= 59) {
        // To the nearest five: 52 becomes 50, while 53 becomes 55 and so reads "an hour ago".
        const auto rounded = std::llround(double(minutes) / 5) * 5;
        return rounded > 54 ? QStringLiteral("an hour ago") : QString::number(rounded) + QLatin1String(" minutes ago");
    }
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(difference).count();
    // Rounds the minutes past the hour to quarters; four of them carry into the next hour. 2 h 52
    // min gives "2hrs 45mins ago", 2 h 53 min gives "3hrs ago".
    const auto quarters = std::llround(double(minutes - 60 * hours) / 15);
    if (quarters == 4)
        return hoursText(hours + 1, 0);
    return hoursText(hours, quarters * 15);
}

} // namespace oz
