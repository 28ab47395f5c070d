#include "accounting/src/ui/screens/quotes/quote_line_row.h"

#include "accounting/src/ui/screens/quotes/generated_line_strip.h"

namespace oz::accounting {

const TradeLineLook &QuoteLineRow::look()
{
    static const TradeLineLook look{
        .name = QStringLiteral("quoteLine"),
        .columns = tradeLineColumns({{TradeLinePart::quantity, {.header = QStringLiteral("Qty"), .fixedWidth = 70, .alignEnd = true}},
                                     {TradeLinePart::unit, {.header = QStringLiteral("Unit"), .fixedWidth = 64}},
                                     {TradeLinePart::unitPrice, {.header = QStringLiteral("Unit price"), .fixedWidth = 108, .alignEnd = true}},
                                     {TradeLinePart::discount, {.header = QStringLiteral("Disc %"), .fixedWidth = 64, .alignEnd = true}},
                                     {TradeLinePart::tax, {.header = QStringLiteral("Tax"), .fixedWidth = 104}},
                                     {TradeLinePart::amount, {.header = QStringLiteral("Amount"), .fixedWidth = 116, .alignEnd = true}}}),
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
    const bool overridden = source == LinePriceSource::overridden && shown.generatedPriceMinor;
    m_generated->setLine(source, shown.needsReview,
                         overridden ? std::optional(choices().money.format(*shown.generatedPriceMinor)) : std::nullopt);
}

} // namespace oz::accounting
