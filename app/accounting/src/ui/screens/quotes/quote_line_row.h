#pragma once
// One row of the quote editor's grid: the common line (TradeLineRow) as a free-text line, a
// catalogue product priced for the customer, a heading, or a line generated from production
// tasks, with the band of the generated price under it. A product's price follows its quantity.
#include "accounting/src/ui/screens/quotes/quote_editor_rules.h"
#include "accounting/src/ui/screens/trade/trade_line_row.h"

namespace oz::accounting {

class GeneratedLineStrip;

class QuoteLineRow final : public TradeLineRowOf<QuoteLineRow, QuoteRowValues>
{
    Q_OBJECT
public:
    QuoteLineRow(const QuoteRowValues &values, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks, QWidget *parent = nullptr);

    [[nodiscard]] static const TradeLineLook &look();
    [[nodiscard]] QuoteRowValues values() const { return texts(); }
    [[nodiscard]] GeneratedLineStrip *generatedStrip() const { return m_generated; }

private:
    [[nodiscard]] bool quantityAsksPrice() const override { return productId().has_value(); }
    void showPrice() override;

    GeneratedLineStrip *m_generated;
};

} // namespace oz::accounting
