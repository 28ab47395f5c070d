#include "extensions/fmt_num.h"

#include <charconv>
#include <cmath>

namespace oz {
namespace {

QString charsOf(double value, std::chars_format format)
{
    char buffer[400]; // fixed notation of the largest value below 1e21 with its shortest fraction
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// "1e-07" as "1e-7": the exponent without the padding zeros of the C form.
QString withPlainExponent(QString text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0 || e + 2 >= text.size())
        return text;
    qsizetype digits = e + 2;
    while (digits < text.size() - 1 && text.at(digits) == QLatin1Char('0'))
        text.remove(digits, 1);
    return text;
}

} // namespace

QString fmtNum(double value)
{
    if (!std::isfinite(value))
        return charsOf(value, std::chars_format::general);
    if (value == 0)
        return QStringLiteral("0"); // and not "-0"
    const double size = std::fabs(value);
    if (size < 1e-6 || size >= 1e21)
        return withPlainExponent(charsOf(value, std::chars_format::scientific));
    // The shortest fixed text that reads back: a whole value has no point ("160"), others no
    // trailing zeros ("1.5").
    return charsOf(value, std::chars_format::fixed);
}

QString shortestDecimalText(double value)
{
    char buffer[32]; // the shortest form of any double, exponent included
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QLatin1String(".0");
    return text;
}

} // namespace oz
