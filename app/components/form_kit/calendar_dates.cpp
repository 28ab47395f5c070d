/*
 * Writes days with an English month table and reads them with two patterns, named month first and
 * then numeric. Both directions use abbreviation(), so what shortDateText writes for a four-digit
 * year parses back to the same day.
 */
#include "components/form_kit/calendar_dates.h"

#include <QRegularExpression>

#include <array>

namespace oz {
namespace {

constexpr std::array<const char *, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};

// Expects a month from 1 to 12, so the text functions need a valid date.
QString abbreviation(int month)
{
    return QString::fromLatin1(kMonthNames[month - 1], 3);
}

// Day and month counted from the first of January, so that out-of-range parts carry over.
QDate rolledDate(int year, int month, int day)
{
    // "Feb 30, 2025" is 1 February plus 29 days, 2 March; "13/1/2025" is 1 January plus 12 months,
    // 1 January 2026. Starting from a first day keeps addMonths from clipping the day.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

} // namespace

QString shortDateText(const QDate &day)
{
    return QStringLiteral("%1 %2, %3").arg(abbreviation(day.month())).arg(day.day()).arg(day.year());
}

QString dayFirstDateText(const QDate &day)
{
    return QStringLiteral("%1 %2 %3").arg(day.day()).arg(abbreviation(day.month())).arg(day.year());
}

QString monthTitle(const QDate &month)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(kMonthNames[month.month() - 1])).arg(month.year());
}

std::optional<QDate> parseTypedDate(const QString &text)
{
    // The anchors make the whole text count, so spaces around the date make it fail.
    static const QRegularExpression named(QStringLiteral("^([A-Za-z]{3})\\s+([0-9]{1,2}),?\\s+([0-9]{4})$"));
    static const QRegularExpression numeric(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    if (const QRegularExpressionMatch match = named.match(text); match.hasMatch()) {
        const QString letters = match.captured(1).toLower();
        for (int month = 1; month <= 12; ++month) {
            if (abbreviation(month).toLower() == letters)
                return rolledDate(match.captured(3).toInt(), month, match.captured(2).toInt());
        }
        // Text that starts with letters cannot match the numeric pattern, so an unknown month ends
        // the search.
        return std::nullopt;
    }
    if (const QRegularExpressionMatch match = numeric.match(text); match.hasMatch())
        return rolledDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    return std::nullopt;
}

} // namespace oz
