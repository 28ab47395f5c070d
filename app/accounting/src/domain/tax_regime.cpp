/*
 * Checks a tax number in normalised form: "gb 123-4567-89" is matched as "GB123456789".
 */
#include "accounting/src/domain/tax_regime.h"

namespace oz::accounting {

std::optional<QString> TaxRegime::validateTaxNumber(const QString &number) const
{
    if (number.trimmed().isEmpty() || !taxNumberPattern)
        return std::nullopt;
    QString normalised;
    for (QChar c : number) {
        if (!c.isSpace() && c != QLatin1Char('-'))
            normalised += c;
    }
    // match() also finds a pattern inside a longer text, so each pattern needs its own ^ and $.
    if (taxNumberPattern->match(normalised.toUpper()).hasMatch())
        return std::nullopt;
    return QStringLiteral("Expected ") + taxNumberHint;
}

} // namespace oz::accounting
