#pragma once
// The columns of the inventory's items table: SKU, description, kind, unit, then what is on hand
// (with "Reorder" at the reorder level), the average cost and the value for stock items, and
// the sale price. Services and non-stock items show dashes in the stock columns and sort last
// there in both directions.
//
//   auto *table = new AcTable<ItemRow>(inventoryItemColumns(money), {...});
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/screens/inventory/inventory_rules.h"

#include <memory>
#include <vector>

namespace oz::accounting {

// `money` is read when a cell is painted: the page keeps it current.
[[nodiscard]] std::vector<AcColumn<ItemRow>> inventoryItemColumns(std::shared_ptr<const Money> money);

} // namespace oz::accounting
