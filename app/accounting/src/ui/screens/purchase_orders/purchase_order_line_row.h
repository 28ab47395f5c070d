#pragma once
// One line of the purchase order editor's grid: the common line (TradeLineRow) with a unit, and
// the account a loaded line came with.
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_rules.h"
#include "accounting/src/ui/screens/trade/trade_line_row.h"

namespace oz::accounting {

class PurchaseOrderLineRow final : public TradeLineRowOf<PurchaseOrderLineRow, OrderLineTexts>
{
    Q_OBJECT
public:
    using TradeLineRowOf::TradeLineRowOf;

    [[nodiscard]] static const TradeLineLook &look();
};

} // namespace oz::accounting
