/*
 * Defines the look of a quote line in the editor and keeps the strip under it in step with the
 * price. The strip belongs to rows with a sale product, and showPrice refreshes it from the
 * current texts after the common row has done its own part.
 */
#include "accounting/src/ui/screens/quotes/quote_line_row.h"

#include "accounting/src/ui/screens/quotes/generated_line_strip.h"

namespace oz::accounting {

const TradeLineLook &QuoteLineRow::look()
{
    using enum TradeLinePart;
    // Built on the first call and shared by the rows and the editor page.
    static const TradeLineLook look{
        .name = QStringLiteral("quoteLine"),
        .columns = tradeLineColumns({{quantity, 70}, {unit, 64}, {unitPrice, 108}, {discount, 64}, {tax, 104}, {amount, 116}}),
        .descriptionHint = QStringLiteral("Description or heading"),
        .pickerTitle = QStringLiteral("Item"),
        .priceNotes = true};
    return look;
}

QuoteLineRow::QuoteLineRow(const QuoteRowValues &values, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks, QWidget *parent)
    : TradeLineRowOf(look(), std::move(choices), std::move(hooks), parent), m_generated(new GeneratedLineStrip(46))
{
    setTexts(values);
    layOut({}, {m_generated});
}

void QuoteLineRow::showPrice()
{
    TradeLineRow::showPrice();
    const QuoteRowValues shown = texts();
    m_generated->setVisible(shown.saleProductId.has_value());
    if (!shown.saleProductId)
        return;
    const std::optional<LinePriceSource> source = shownPriceSource(shown, choices().money);
    // The generated price is handed over just when it is known and has been replaced. A line
    // stored as overridden carries none, so its strip gets the source alone.
    const bool overridden = source == LinePriceSource::overridden && shown.generatedPriceMinor;
    m_generated->setLine(source, shown.needsReview,
                         overridden ? std::optional(choices().money.format(*shown.generatedPriceMinor)) : std::nullopt);
}

} // namespace oz::accounting
