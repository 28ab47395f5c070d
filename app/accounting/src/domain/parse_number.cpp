#include "accounting/src/domain/parse_number.h"

#include <QRegularExpression>

#include <cmath>

namespace oz::accounting {

std::optional<double> parseNumber(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QString digits = text.trimmed().remove(QLatin1Char(',')).trimmed();
    if (!decimal.match(digits).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = digits.toDouble(&ok);
    // An exponent beyond the range of a double reads as infinity, which no form can send.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double quotedQuantity(const QString &quantityText)
{
    return parseNumber(quantityText).value_or(1);
}

} // namespace oz::accounting
