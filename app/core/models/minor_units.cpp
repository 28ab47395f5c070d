/*
 * Formats minor units by cutting the decimal digits as text, so no rounding can occur.
 */
#include "core/models/minor_units.h"

#include <algorithm>

namespace oz {

QString minorUnitsText(qint64 minor, int decimals, DigitGrouping grouping)
{
    const bool negative = minor < 0;
    // Digits of the magnitude, padded so that there is at least one whole digit.
    QString digits = QString::number(minor).remove(QLatin1Char('-'));
    // A negative number of decimals counts as 0.
    const int places = std::max(decimals, 0);
    // 5 with 2 decimals becomes "005", cut into "0" and "05", giving "0.05".
    if (digits.size() <= places)
        digits = QString(places + 1 - digits.size(), QLatin1Char('0')) + digits;
    QString whole = digits.left(digits.size() - places);
    const QString fraction = digits.right(places);
    if (grouping == DigitGrouping::thousands) {
        // Going from the right keeps the positions still to visit valid: "1234567" gets commas at
        // 4, then 1.
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char(','));
    }
    QString text = negative ? QStringLiteral("-") + whole : whole;
    if (places > 0)
        text += QLatin1Char('.') + fraction;
    return text;
}

} // namespace oz
