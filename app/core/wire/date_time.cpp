/*
 * Converts between text, calendar fields and a signed count of microseconds since 1970, the single
 * number a DateTime holds beside its kind. UTC values go through integer calendar arithmetic here;
 * local ones ask Qt for the zone's offset. parse tries readUtcStamp first, then walks the text
 * with Scanner, and converts only after validFields has checked the ranges. Output runs the other
 * way, from fields() to toIso8601(). Changing the kind never moves the instant, only the clock it
 * is read on.
 */
#include "core/wire/date_time.h"

#include "toolkit/async/clock.h"

#include <QtCore/QDateTime>

#include <array>
#include <cstdio>

namespace oz {
namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
qint64 daysFromCivil(qint64 year, int month, int day)
{
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01 that gives year 1969, era 4, year of era 369, day of year
    // 306 and day of era 135080, and 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2;
    // Division truncates toward zero, so a negative year is shifted first to round down: year -1
    // lands in era -1 as year 399.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(qint64 days, DateTime::Fields &fields)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365; the last term keeps day 146096, the era's
    // final one, in year 399 instead of 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    fields.day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    fields.month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the March-based year, so they get the next calendar year; the
    // month must be set before this line.
    fields.year = int(yearOfEra + era * 400 + (fields.month <= 2));
}

// Rounds toward minus infinity, which moments before 1970 need: -1500 by 1000 gives -2, where
// plain division gives -1.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Expects a month from 1 to 12, since it serves as an index; validFields tests the month before
// calling this.
int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[std::size_t(month - 1)];
}

// Microseconds since the epoch of the fields read on a UTC clock.
qint64 utcMicroseconds(const DateTime::Fields &f)
{
    const qint64 seconds = daysFromCivil(f.year, f.month, f.day) * 86'400 + f.hour * 3600 + f.minute * 60 + f.second;
    return seconds * kMicrosPerSecond + f.millisecond * 1000 + f.microsecond;
}

// The local zone's offset is Qt's business (rules, history, DST gaps); below the millisecond
// the instant is carried over unchanged.
qint64 localMicroseconds(const DateTime::Fields &f)
{
    const QDateTime local(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), Qt::LocalTime);
    return local.toMSecsSinceEpoch() * 1000 + f.millisecond * 1000 + f.microsecond;
}

// A cursor over text it does not own, so the text must outlive it. take, takeAny and digits leave
// the position alone when they fail, though digits may have changed its output value by then;
// fraction moves past whatever digits it finds.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    bool take(char c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    bool takeAny(std::string_view set)
    {
        if (atEnd() || set.find(m_text[m_pos]) == std::string_view::npos)
            return false;
        ++m_pos;
        return true;
    }
    bool digits(std::size_t count, int &value)
    {
        if (m_text.size() - m_pos < count)
            return false;
        value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = m_text[m_pos + i];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        m_pos += count;
        return true;
    }
    // A fraction of a second of at least one digit; digits past the microsecond are dropped.
    bool fraction(int &microseconds)
    {
        std::size_t count = 0;
        microseconds = 0;
        while (!atEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            // Digits after the sixth are still stepped over so that a zone behind them can be
            // read; short fractions are padded below, so ".5" becomes 500000.
            if (count < 6)
                microseconds = microseconds * 10 + (m_text[m_pos] - '0');
            ++count;
            ++m_pos;
        }
        for (std::size_t i = count; i < 6; ++i)
            microseconds *= 10;
        return count > 0;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The time fields have no lower bound here because both readers produce only unsigned digits. A
// leap second (60) and hour 24 are refused.
bool validFields(const DateTime::Fields &f)
{
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= daysInMonth(f.year, f.month) && f.hour <= 23
           && f.minute <= 59 && f.second <= 59;
}

// The zone after the time: "Z", "+hh", "+hhmm" or "+hh:mm"; the offset in seconds east of UTC.
bool readZone(Scanner &scanner, std::optional<int> &offsetSeconds)
{
    if (scanner.takeAny("Zz")) {
        offsetSeconds = 0;
        return true;
    }
    // No sign is a success with the offset left unset, which parse takes as local time; stray text
    // is caught by parse's atEnd check.
    const bool east = scanner.take('+');
    if (!east && !scanner.take('-'))
        return true;
    int hours = 0;
    int minutes = 0;
    if (!scanner.digits(2, hours))
        return false;
    if (!scanner.atEnd()) {
        scanner.take(':');
        if (!scanner.digits(2, minutes) || minutes > 59)
            return false;
    }
    offsetSeconds = (east ? 1 : -1) * (hours * 3600 + minutes * 60);
    return true;
}

// The form servers send for nearly every stamp, "2024-03-05T14:30:00.000Z" (no fraction, or three
// or six digits of it), read at fixed places into the fields the general reader would give. False
// for any other text, which the general reader then takes: this only spares its scanning.
bool readUtcStamp(std::string_view text, DateTime::Fields &f)
{
    const std::size_t size = text.size();
    // The lengths stand for zero, three and six fraction digits. Checking them first keeps the
    // fixed indexes below inside the text.
    if ((size != 20 && size != 24 && size != 27) || text[size - 1] != 'Z')
        return false;
    const char *const c = text.data();
    if (c[4] != '-' || c[7] != '-' || c[10] != 'T' || c[13] != ':' || c[16] != ':' || (size > 20 && c[19] != '.'))
        return false;
    const auto number = [c](std::size_t from, std::size_t count, int &value) {
        value = 0;
        for (std::size_t at = from; at < from + count; ++at) {
            const unsigned digit = unsigned(static_cast<unsigned char>(c[at])) - unsigned('0');
            if (digit > 9)
                return false;
            value = value * 10 + int(digit);
        }
        return true;
    };
    int fraction = 0;
    if (!number(0, 4, f.year) || !number(5, 2, f.month) || !number(8, 2, f.day) || !number(11, 2, f.hour)
        || !number(14, 2, f.minute) || !number(17, 2, f.second) || (size > 20 && !number(20, size - 21, fraction)))
        return false;
    const int microseconds = size == 24 ? fraction * 1000 : fraction;
    f.millisecond = microseconds / 1000;
    f.microsecond = microseconds % 1000;
    return true;
}

} // namespace

DateTime DateTime::now()
{
    // The toolkit clock is read in milliseconds, so the microsecond field of this value is 0.
    return fromMicrosecondsSinceEpoch(tk::Clock::current().now().toMSecsSinceEpoch() * 1000, Kind::Local);
}

DateTime DateTime::nowUtc()
{
    return now().toUtc();
}

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, Kind kind)
{
    return {microseconds, kind};
}

DateTime DateTime::local(const Fields &fields)
{
    return {localMicroseconds(fields), Kind::Local};
}

DateTime DateTime::utc(const Fields &fields)
{
    return {utcMicroseconds(fields), Kind::Utc};
}

DateTime DateTime::fromQDateTime(const QDateTime &dateTime)
{
    // A fixed offset is folded into UTC: the instant stays, the offset itself is lost. Other specs
    // become Local.
    const bool utc = dateTime.timeSpec() == Qt::UTC || dateTime.timeSpec() == Qt::OffsetFromUTC;
    return {dateTime.toMSecsSinceEpoch() * 1000, utc ? Kind::Utc : Kind::Local};
}

std::optional<DateTime> DateTime::parse(std::string_view text)
{
    Fields f;
    if (readUtcStamp(text, f)) {
        if (!validFields(f))
            return std::nullopt;
        return DateTime(utcMicroseconds(f), Kind::Utc);
    }
    Scanner scanner(text);
    if (!scanner.digits(4, f.year) || !scanner.take('-') || !scanner.digits(2, f.month) || !scanner.take('-')
        || !scanner.digits(2, f.day))
        return std::nullopt;
    // Stays empty when the text names no zone, which differs from an offset of 0: the first is
    // local time, the second UTC.
    std::optional<int> offsetSeconds;
    if (!scanner.atEnd()) {
        if (!scanner.takeAny("T ") || !scanner.digits(2, f.hour) || !scanner.take(':') || !scanner.digits(2, f.minute))
            return std::nullopt;
        if (scanner.take(':')) {
            if (!scanner.digits(2, f.second))
                return std::nullopt;
            int microseconds = 0;
            if (scanner.takeAny(".,")) {
                if (!scanner.fraction(microseconds))
                    return std::nullopt;
            }
            f.millisecond = microseconds / 1000;
            f.microsecond = microseconds % 1000;
        }
        if (!readZone(scanner, offsetSeconds) || !scanner.atEnd())
            return std::nullopt;
    }
    if (!validFields(f))
        return std::nullopt;
    if (!offsetSeconds)
        return local(f);
    // An eastern clock runs ahead, so its offset is subtracted: 14:30+02:00 is 12:30 UTC.
    return DateTime(utcMicroseconds(f) - qint64(*offsetSeconds) * kMicrosPerSecond, Kind::Utc);
}

std::optional<DateTime> DateTime::parse(const QString &text)
{
    return parse(std::string_view(text.toStdString()));
}

qint64 DateTime::millisecondsSinceEpoch() const
{
    return floorDiv(m_microseconds, 1000);
}

DateTime::Fields DateTime::fields() const
{
    qint64 clock = m_microseconds;
    if (m_kind == Kind::Local) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), Qt::LocalTime);
        // Shifting by the zone's offset lets the UTC arithmetic below yield local fields,
        // microseconds included.
        clock += qint64(local.offsetFromUtc()) * kMicrosPerSecond;
    }
    Fields f;
    // Rounding down keeps inDay from 0 up to just under a full day: -1 microsecond is day -1 at
    // 23:59:59.999999, not a negative time.
    const qint64 days = floorDiv(clock, kMicrosPerDay);
    qint64 inDay = clock - days * kMicrosPerDay;
    civilFromDays(days, f);
    f.hour = int(inDay / (3600 * kMicrosPerSecond));
    inDay %= 3600 * kMicrosPerSecond;
    f.minute = int(inDay / (60 * kMicrosPerSecond));
    inDay %= 60 * kMicrosPerSecond;
    f.second = int(inDay / kMicrosPerSecond);
    inDay %= kMicrosPerSecond;
    f.millisecond = int(inDay / 1000);
    f.microsecond = int(inDay % 1000);
    return f;
}

QDate DateTime::date() const
{
    const Fields f = fields();
    return {f.year, f.month, f.day};
}

QDateTime DateTime::toQDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch(), m_kind == Kind::Utc ? Qt::UTC : Qt::LocalTime);
}

std::string DateTime::toIso8601() const
{
    const Fields f = fields();
    char buffer[48];
    // Years outside 0 to 9999 get a sign and six digits, such as +010000, which parse does not
    // read.
    const bool plainYear = f.year >= 0 && f.year <= 9999;
    int length = std::snprintf(buffer, sizeof buffer, plainYear ? "%04d" : "%+07d", f.year);
    length += std::snprintf(buffer + length, sizeof buffer - std::size_t(length), "-%02d-%02dT%02d:%02d:%02d.%03d",
                            f.month, f.day, f.hour, f.minute, f.second, f.millisecond);
    if (f.microsecond != 0)
        length += std::snprintf(buffer + length, sizeof buffer - std::size_t(length), "%03d", f.microsecond);
    if (m_kind == Kind::Utc)
        buffer[length++] = 'Z';
    return {buffer, std::size_t(length)};
}

QString DateTime::toIso8601String() const
{
    return QString::fromStdString(toIso8601());
}

// Adds elapsed time, not calendar time: on a local value, 24 hours across a daylight-saving change
// shifts the hour shown.
DateTime DateTime::operator+(std::chrono::microseconds offset) const
{
    return {m_microseconds + offset.count(), m_kind};
}

DateTime DateTime::operator-(std::chrono::microseconds offset) const
{
    return {m_microseconds - offset.count(), m_kind};
}

std::chrono::microseconds DateTime::operator-(const DateTime &earlier) const
{
    return std::chrono::microseconds(m_microseconds - earlier.m_microseconds);
}

} // namespace oz
