#include "accounting/src/domain/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace oz::accounting {

namespace {

// The number with exactly `decimals` fraction digits, no grouping. Qt writes the correctly
// rounded decimal of the exact binary value, ties away from zero.
QString fixedPoint(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A small negative value rounded to zero is zero, not "-0.00".
    if (text.startsWith(QLatin1Char('-'))
        && std::all_of(text.cbegin() + 1, text.cend(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        text.remove(0, 1);
    return text;
}

// "2.500" -> "2.5", "1.000" -> "1".
QString withoutTrailingZeros(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString trimmedNumber(double value, int decimals)
{
    if (value == std::trunc(value))
        return fixedPoint(value, 0);
    return withoutTrailingZeros(fixedPoint(value, decimals));
}

} // namespace

qint64 roundMinor(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    // std::round is exact on doubles (unlike floor(x + 0.5)) and rounds halves away from zero.
    return static_cast<qint64>(std::round(value));
}

QString formatQuantity(double quantity)
{
    return trimmedNumber(quantity, 3);
}

QString formatPercent(double percent)
{
    return trimmedNumber(percent, 2) + QLatin1Char('%');
}

} // namespace oz::accounting
