#include "extensions/print_specs.h"

#include "core/models/print_spec.h"

#include <QtCore/QRegularExpression>

#include <charconv>

namespace oz {

QString shortestDecimalText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QLatin1String(".0");
    return text;
}

std::optional<QString> SizeNormalization::normalizeSize(const PrintSpec &spec)
{
    if (!spec.size)
        return std::nullopt;
    static const QRegularExpression pattern(
        QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*[xX\u00D7*]\\s*(\\d+(?:\\.\\d+)?)\\s*(cm|mm|in|inch|inches|m|ft)?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(*spec.size);
    if (!match.hasMatch())
        return spec.size->trimmed().toLower();
    QString unit = match.captured(3).toLower();
    if (unit == QLatin1String("inch") || unit == QLatin1String("inches"))
        unit = QStringLiteral("in");
    return shortestDecimalText(match.captured(1).toDouble()) + QLatin1String(" x ")
           + shortestDecimalText(match.captured(2).toDouble()) + QLatin1Char(' ') + unit;
}

} // namespace oz
