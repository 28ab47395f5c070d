/*
 * Writes days in one of three fixed layouts and gives each layout the texts that describe it. The
 * text from name() is also the key that byName searches for among values(), so a format missing
 * from that list can't be found by its name.
 */
#include "accounting/src/domain/day_format.h"

namespace oz::accounting {

namespace {

QString padded(int value, int width)
{
    // The width is a minimum: 7 becomes "07" at width 2, and a longer number is not cut.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

const std::array<DayFormat, 3> &DayFormat::values()
{
    static const std::array<DayFormat, 3> all{DayFormat::dmy, DayFormat::mdy, DayFormat::iso};
    return all;
}

DayFormat DayFormat::byName(const QString &name)
{
    for (DayFormat format : values()) {
        // The match is exact and case-sensitive, so "ISO" ends up as dmy.
        if (format.name() == name)
            return format;
    }
    return DayFormat::dmy;
}

QString DayFormat::name() const
{
    switch (m_value) {
    case dmy: return QStringLiteral("dmy");
    case mdy: return QStringLiteral("mdy");
    case iso: return QStringLiteral("iso");
    }
    // Reaching this point is undefined behaviour, so a new enumerator needs a case in each switch
    // of this class.
    Q_UNREACHABLE();
    return {};
}

QString DayFormat::toString() const
{
    return QStringLiteral("DayFormat.") + name();
}

QString DayFormat::label() const
{
    switch (m_value) {
    case dmy: return QStringLiteral("Day-Month-Year");
    case mdy: return QStringLiteral("Month-Day-Year");
    case iso: return QStringLiteral("ISO 8601");
    }
    Q_UNREACHABLE();
    return {};
}

QString DayFormat::hint() const
{
    switch (m_value) {
    case dmy: return QStringLiteral("DD/MM/YYYY");
    case mdy: return QStringLiteral("MM/DD/YYYY");
    case iso: return QStringLiteral("YYYY-MM-DD");
    }
    Q_UNREACHABLE();
    return {};
}

// 7 March 2025 gives 07/03/2025 as dmy, 03/07/2025 as mdy and 2025-03-07 as iso, whatever the
// system locale.
QString DayFormat::format(QDate date) const
{
    const QString year = padded(date.year(), 4);
    const QString month = padded(date.month(), 2);
    const QString day = padded(date.day(), 2);
    switch (m_value) {
    case dmy: return day + QLatin1Char('/') + month + QLatin1Char('/') + year;
    case mdy: return month + QLatin1Char('/') + day + QLatin1Char('/') + year;
    case iso: return year + QLatin1Char('-') + month + QLatin1Char('-') + day;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace oz::accounting
