#include "accounting/src/ui/screens/purchase_orders/purchase_order_line_row.h"

namespace oz::accounting {

const TradeLineLook &PurchaseOrderLineRow::look()
{
    static const TradeLineLook look{
        .name = QStringLiteral("orderLine"),
        .columns = tradeLineColumns({{TradeLinePart::quantity, {.header = QStringLiteral("Qty"), .fixedWidth = 76, .alignEnd = true}},
                                     {TradeLinePart::unit, {.header = QStringLiteral("Unit"), .fixedWidth = 70}},
                                     {TradeLinePart::unitPrice, {.header = QStringLiteral("Unit price"), .fixedWidth = 112, .alignEnd = true}},
                                     {TradeLinePart::tax, {.header = QStringLiteral("Tax"), .fixedWidth = 108}},
                                     {TradeLinePart::amount, {.header = QStringLiteral("Amount"), .fixedWidth = 120, .alignEnd = true}}}),
        .descriptionHint = QStringLiteral("Description or note"),
        .pickerTitle = QStringLiteral("Item")};
    return look;
}

PurchaseOrderLineRow::PurchaseOrderLineRow(const OrderLineTexts &texts, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks,
                                           QWidget *parent)
    : TradeLineRowOf(look(), std::move(choices), std::move(hooks), parent)
{
    setTexts(texts);
    layOut();
}

} // namespace oz::accounting
