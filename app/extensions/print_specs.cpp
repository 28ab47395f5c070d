/*
 * Rewrites a typed size as two decimals and a unit, so that equal sizes compare as equal texts.
 */
#include "extensions/print_specs.h"

#include "core/models/print_spec.h"
#include "extensions/fmt_num.h"

#include <QtCore/QRegularExpression>

namespace oz {

std::optional<QString> SizeNormalization::normalizeSize(const PrintSpec &spec)
{
    if (!spec.size)
        return std::nullopt;
    static const QRegularExpression pattern(
        QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*[xX\u00D7*]\\s*(\\d+(?:\\.\\d+)?)\\s*(cm|mm|in|inch|inches|m|ft)?"),
        QRegularExpression::CaseInsensitiveOption);
    // This searches rather than matching the whole text, so "Roll 120x80cm" gives "120.0 x 80.0
    // cm".
    const QRegularExpressionMatch match = pattern.match(*spec.size);
    if (!match.hasMatch())
        return spec.size->trimmed().toLower();
    QString unit = match.captured(3).toLower();
    if (unit == QLatin1String("inch") || unit == QLatin1String("inches"))
        unit = QStringLiteral("in");
    // With no unit typed, the text ends in the space, so "120x80" stays different from "120x80
    // cm".
    return shortestDecimalText(match.captured(1).toDouble()) + QLatin1String(" x ")
           + shortestDecimalText(match.captured(2).toDouble()) + QLatin1Char(' ') + unit;
}

} // namespace oz
