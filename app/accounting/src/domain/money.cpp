/*
 * Turns integer minor units into text and typed text back into minor units, for a currency code
 * and scale fixed at construction. The writers split off the sign first, work on the unsigned
 * magnitude, cut it by the scale into whole and fraction, and put the sign back last. Parsing goes
 * the other way and counts in 128 bits before it narrows to a signed amount. Only toMajor and
 * fromMajor go through floating point.
 */
#include "accounting/src/domain/money.h"

#include "accounting/src/domain/number_format.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace oz::accounting {

namespace {

constexpr int kMaxDecimals = 18;

using Wide = unsigned __int128;

quint64 magnitudeOf(qint64 minor)
{
    // Unsigned negation, so that the smallest 64-bit amount has a magnitude too.
    return minor < 0 ? 0 - static_cast<quint64>(minor) : static_cast<quint64>(minor);
}

// Digits grouped by three with "," whatever the process locale says.
QString groupedDigits(quint64 value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(static_cast<qulonglong>(value));
}

// The zeros on the left matter: 5 minor units at two decimals must read "05", or 1.05 would turn
// into 1.5.
QString paddedFraction(quint64 fraction, int decimals)
{
    return QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
}

// value / divisor written with `decimals` fraction digits, ties away from zero. Exact: it
// works on the integer of minor units, not on a rounded real number.
QString scaledText(quint64 value, Wide divisor, int decimals)
{
    Wide unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // Callers pass a divisor that is a multiple of the unit, so this division leaves no remainder.
    const Wide step = divisor / unit;
    // Adding one step before dividing by two steps rounds to the nearest. 12,345.67 in thousands
    // has value 1234567 and step 10000: (2469134 + 10000) / 20000 is 123, written "12.3". The
    // doubling can pass 64 bits, hence the wide type.
    const auto rounded = static_cast<quint64>((2 * Wide(value) + step) / (2 * step));
    const quint64 decimalUnit = static_cast<quint64>(unit);
    return QString::number(rounded / decimalUnit) + QLatin1Char('.')
        + paddedFraction(rounded % decimalUnit, decimals);
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Appends the ASCII digits of `digits` to `value`; false when the result leaves 64 bits.
bool appendDigits(qint64 &value, QStringView digits)
{
    for (QChar c : digits) {
        // Both built-ins store the wrapped result even when they report overflow, so the value
        // means nothing after a false return.
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value))
            return false;
    }
    return true;
}

} // namespace

Money::Money(QString code, int decimals)
    : m_code(std::move(code)), m_decimals(std::clamp(decimals, 0, kMaxDecimals))
{
    // The clamp above must come first: 10^18 is the largest power of ten a signed 64-bit scale can
    // hold.
    for (int i = 0; i < m_decimals; ++i)
        m_scale *= 10;
}

QString Money::plainMagnitude(quint64 magnitude) const
{
    const auto scale = static_cast<quint64>(m_scale);
    QString text = groupedDigits(magnitude / scale);
    if (m_decimals > 0)
        text += QLatin1Char('.') + paddedFraction(magnitude % scale, m_decimals);
    return text;
}

QString Money::plain(qint64 minor, MoneyStyle style) const
{
    const QString text = plainMagnitude(magnitudeOf(minor));
    // The sign comes from the amount and not from the text, because -1 at two decimals has a whole
    // part of 0 that carries no sign.
    if (minor >= 0)
        return text;
    return style.parens ? QLatin1Char('(') + text + QLatin1Char(')') : QLatin1Char('-') + text;
}

QString Money::format(qint64 minor, MoneyStyle style) const
{
    const QString text = m_code + QLatin1Char(' ') + plainMagnitude(magnitudeOf(minor));
    if (minor >= 0)
        return text;
    return style.parens ? QLatin1Char('(') + text + QLatin1Char(')') : QLatin1Char('-') + text;
}

QString Money::editable(qint64 minor) const
{
    const quint64 magnitude = magnitudeOf(minor);
    const auto scale = static_cast<quint64>(m_scale);
    QString text = QString::number(magnitude / scale);
    if (m_decimals > 0)
        text += QLatin1Char('.') + paddedFraction(magnitude % scale, m_decimals);
    return minor < 0 ? QLatin1Char('-') + text : text;
}

QString Money::compact(qint64 minor) const
{
    const quint64 magnitude = magnitudeOf(minor);
    const Wide scale = static_cast<quint64>(m_scale);
    QString number;
    // The bands are tested from the largest down, each relying on the ones above having failed.
    // The limits are computed wide because 10,000,000 times a scale of 10^18 does not fit 64 bits.
    if (magnitude >= 10'000'000 * scale)
        number = scaledText(magnitude, 1'000'000 * scale, 1) + QLatin1Char('M');
    else if (magnitude >= 1'000'000 * scale)
        number = scaledText(magnitude, 1'000'000 * scale, 2) + QLatin1Char('M');
    else if (magnitude >= 10'000 * scale)
        number = scaledText(magnitude, 1'000 * scale, 1) + QLatin1Char('K');
    else
        number = plainMagnitude(magnitude);
    const QString text = m_code + QLatin1Char(' ') + number;
    return minor < 0 ? QLatin1Char('-') + text : text;
}

std::optional<qint64> Money::parse(const QString &text) const
{
    QString rest;
    for (QChar c : text.trimmed()) {
        // Commas and spaces are dropped wherever they stand, so a comma is never a decimal point:
        // "1,234.50" becomes "1234.50".
        if (c != QLatin1Char(',') && !c.isSpace())
            rest += c;
    }
    if (!m_code.isEmpty() && rest.startsWith(m_code, Qt::CaseInsensitive))
        rest.remove(0, m_code.size());
    if (rest.isEmpty())
        return std::nullopt;

    bool negative = false;
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')'))) {
        rest = rest.mid(1, rest.size() - 2);
        negative = true;
    }
    // A minus inside parentheses cancels them, so "(-5)" is plus 5.
    if (rest.startsWith(QLatin1Char('-'))) {
        rest.remove(0, 1);
        negative = !negative;
    }

    // Only the first point splits the text; a second one stays in the fraction and fails the digit
    // test. ".5" and "5." are accepted, a lone "." is not.
    const qsizetype point = rest.indexOf(QLatin1Char('.'));
    const QStringView whole = QStringView(rest).left(point < 0 ? rest.size() : point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(rest).mid(point + 1);
    const auto allDigits = [](QStringView part) { return std::all_of(part.begin(), part.end(), isAsciiDigit); };
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    // The first dropped digit alone decides the rounding. At two decimals "0.999" keeps 99 and
    // adds one, which carries to 100 minor units, or 1.00.
    const bool roundsUp = fraction.size() > m_decimals && fraction.at(m_decimals) >= QLatin1Char('5');
    // Short fractions are filled up on the right, so "1.5" at two decimals counts 50 minor units
    // and not 5.
    const QString kept = fraction.left(m_decimals).toString().leftJustified(m_decimals, QLatin1Char('0'));
    // Counted wide: the smallest amount's magnitude, 2^63, is one past the largest positive one.
    Wide wholeUnits = 0;
    for (const QChar digit : whole) {
        wholeUnits = wholeUnits * 10 + Wide(digit.unicode() - u'0');
        // Stopping at 64 bits keeps the multiplication by the scale below inside 128 bits.
        if (wholeUnits > Wide(std::numeric_limits<quint64>::max()))
            return std::nullopt;
    }
    qint64 fractionUnits = 0;
    appendDigits(fractionUnits, kept); // at most 18 digits: always fits
    const Wide magnitude = wholeUnits * Wide(quint64(m_scale)) + Wide(quint64(fractionUnits)) + (roundsUp ? 1 : 0);
    const Wide limit = Wide(quint64(std::numeric_limits<qint64>::max())) + (negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    // Negating as unsigned lets a magnitude of 2^63 become the smallest amount without signed
    // overflow.
    return negative ? qint64(0 - quint64(magnitude)) : qint64(quint64(magnitude));
}

double Money::toMajor(qint64 minor) const
{
    // Amounts beyond 2^53 minor units may lose their last digits in a double.
    return static_cast<double>(minor) / static_cast<double>(m_scale);
}

qint64 Money::fromMajor(double major) const
{
    return roundMinor(major * static_cast<double>(m_scale));
}

} // namespace oz::accounting
