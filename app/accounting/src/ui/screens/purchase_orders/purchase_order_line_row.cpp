/*
 * Defines the columns, widths and hints of the order line grid in one place, which the editor also
 * reads to lay out its grid and find its tax column.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_line_row.h"

namespace oz::accounting {

const TradeLineLook &PurchaseOrderLineRow::look()
{
    using enum TradeLinePart;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TradeLineLook look{
        .name = QStringLiteral("orderLine"),
        .columns = tradeLineColumns({{quantity, 76}, {unit, 70}, {unitPrice, 112}, {tax, 108}, {amount, 120}}),
        .descriptionHint = QStringLiteral("Description or note"),
        .pickerTitle = QStringLiteral("Item")};
    return look;
}

} // namespace oz::accounting
