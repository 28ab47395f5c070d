/*
 * Holds one day format for the whole process and writes days, spans and periods as text. formatDay
 * reads the format at each call, so a change shows only in text produced afterwards. formatPeriod
 * names whole months independently of that format and falls back to formatSpan for other spans.
 */
#include "accounting/src/domain/day_text.h"

#include "accounting/src/data/dates.h"

#include <array>
#include <atomic>

namespace oz::accounting {

namespace {

// Atomic, so one thread may set the format while another writes dates. Being local to the
// function, the value is initialised on first use, even during static initialisation.
std::atomic<DayFormat::Value> &currentValue()
{
    static std::atomic<DayFormat::Value> value{DayFormat::dmy};
    return value;
}

QString monthAbbreviation(int month)
{
    static const std::array<const char *, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // at() throws for a month outside 1 to 12, including the 0 of an invalid date, which
    // formatPeriod turns away beforehand.
    return QString::fromLatin1(names.at(static_cast<size_t>(month - 1)));
}

QString monthOfYear(QDate date)
{
    return monthAbbreviation(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

constexpr QChar kEnDash(0x2013);

} // namespace

DayFormat currentDayFormat()
{
    return currentValue().load();
}

void setCurrentDayFormat(DayFormat format)
{
    currentValue().store(format.value());
}

QString formatDay(QDate date)
{
    return currentDayFormat().format(date);
}

QString formatSpan(const DateSpan &span)
{
    return formatDay(span.start()) + QLatin1Char(' ') + kEnDash + QLatin1Char(' ') + formatDay(span.end());
}

QString formatPeriod(const DateSpan &span)
{
    const QDate start = span.start();
    const QDate end = span.end();
    // 1 January to 15 March 2025 fails the last test and is written as a span; ending on 31 March,
    // it becomes "Jan–Mar 2025".
    if (!start.isValid() || !end.isValid() || start.day() != 1 || end != endOfMonth(end))
        return formatSpan(span);
    if (start.year() != end.year())
        return monthOfYear(start) + kEnDash + monthOfYear(end);
    if (start.month() != end.month())
        return monthAbbreviation(start.month()) + kEnDash + monthOfYear(end);
    return monthOfYear(start);
}

} // namespace oz::accounting
