/*
 * Converts colours to and from hexadecimal text. Both directions treat the value as one number
 * with alpha in the top byte, and parseHexDigits does the reading for other callers too.
 */
#include "core/models/color_hex.h"

namespace oz {

QString ColorHexExtension::toHex(RecordColor color)
{
    // For 0xFF00AB0C the mask leaves 0x00AB0C, which prints as "ab0c"; the padding restores the
    // lost zeros and gives "#00AB0C".
    const quint32 rgb = color.rgba() & 0xFFFFFF;
    return QLatin1Char('#') + QString::number(rgb, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

std::optional<quint64> parseHexDigits(QStringView digits)
{
    // Sixteen digits of four bits fill the 64-bit value exactly, so the loop cannot overflow.
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const int digit = (u >= '0' && u <= '9')   ? u - '0'
                          : (u >= 'a' && u <= 'f') ? u - 'a' + 10
                          : (u >= 'A' && u <= 'F') ? u - 'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        // "1A" gives 1, then 1 * 16 + 10 = 26.
        value = value * 16 + quint64(digit);
    }
    return value;
}

std::optional<RecordColor> HexColorExtension::toColor(const QString &text)
{
    QString digits = text;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    // "#1A2B3C" has become "1A2B3C" here and goes on as "ff1A2B3C". Eight digits fit 32 bits, so
    // the cast below loses nothing.
    if (digits.size() == 6)
        digits.prepend(QLatin1String("ff"));
    else if (digits.size() != 8)
        return std::nullopt;
    const std::optional<quint64> argb = parseHexDigits(digits);
    if (!argb)
        return std::nullopt;
    return RecordColor(quint32(*argb));
}

} // namespace oz
