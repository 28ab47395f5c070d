/*
 * Turns products and tax codes into the texts a line editor shows, without keeping any state.
 */
#include "accounting/src/ui/kit/ac_line_choices.h"

#include "accounting/src/domain/number_format.h"

namespace oz::accounting {

QString productChoiceLabel(const Product &product)
{
    return product.sku + QStringLiteral(" · ") + product.name;
}

QString productChoiceSubtitle(const Product &product, const Money &money, bool purchase)
{
    // Prices are whole minor units here; money.format() alone turns them into an amount with its
    // currency.
    const qint64 price = purchase ? product.purchasePriceMinor : product.salePriceMinor;
    return QString(label(product.kind)) + QStringLiteral(" · ") + money.format(price) + QStringLiteral(" / ") + product.unit;
}

QString productLineDescription(const Product &product)
{
    // A missing description and an empty one give the same result, so no dash is left hanging
    // after the name.
    const QString description = product.description.value_or(QString());
    return description.isEmpty() ? product.name : product.name + QStringLiteral(" – ") + description;
}

// Keeps the order of `codes` after the "None" entry. An inactive code stays only while its id
// equals `current`, so an old line can still show its choice; with no `current`, no id matches. A
// `current` that is not in `codes` adds nothing.
std::vector<std::pair<QString, QString>> taxCodeChoices(const std::vector<TaxCode> &codes, const std::optional<QString> &current)
{
    std::vector<std::pair<QString, QString>> choices{{QString(), QStringLiteral("None")}};
    for (const TaxCode &code : codes)
        if (code.isActive || code.id == current)
            choices.emplace_back(code.id, code.rate == 0 ? code.code : code.code + QLatin1Char(' ') + formatPercent(code.rate));
    return choices;
}

} // namespace oz::accounting
