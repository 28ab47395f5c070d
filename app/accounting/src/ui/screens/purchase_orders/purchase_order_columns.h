#pragma once
// The eight columns of the purchase orders table. The cells read the page's current money,
// contacts, purchase documents and day through `values`, which the page refreshes before it
// repaints.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <vector>

namespace oz::accounting {

using PurchaseOrderCellValues = TradeCellValues<PurchaseDocumentMap>;

[[nodiscard]] std::vector<AcColumn<PurchaseOrder>> purchaseOrderColumns(std::shared_ptr<const PurchaseOrderCellValues> values);

} // namespace oz::accounting
