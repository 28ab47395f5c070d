#pragma once
// What the Inventory page lists and what its figures say, without a widget: when an item is at
// its reorder level, the four figures over the item list, and the items a filter and a search
// leave, each with what is on hand. Values derived from an average cost are rounded to whole
// minor units before they are added up, as the books round them.
//
//   const InventoryOnHand onHand = inventoryOnHandOf(loaded);
//   table->setRows(listedItems(m_lookups.products(), onHand, m_state.filter, m_state.search));
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/wire_args.h"

#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

enum class InventoryTab { items, movements, warehouses };
enum class ItemFilter { all, stock, services, low, archived };

// What the page keeps while the user switches tabs.
struct InventoryState {
    InventoryTab tab = InventoryTab::items;
    ItemFilter filter = ItemFilter::all;
    QString search; // lower case, not trimmed
};

// Item id to its quantity on hand over every warehouse; an item not in it has none.
using InventoryOnHand = QHash<QString, double>;

[[nodiscard]] InventoryOnHand inventoryOnHandOf(const DoubleMap &onHand);

struct InventoryFigures {
    qint64 valueMinor = 0;  // every stock item, archived ones too
    int activeItems = 0;    // of every kind
    int activeStock = 0;
    double unitsOnHand = 0; // every stock item, archived ones too
    int low = 0;

    friend bool operator==(const InventoryFigures &, const InventoryFigures &) = default;
};

[[nodiscard]] InventoryFigures inventoryFigures(const std::vector<Product> &items, const InventoryOnHand &onHand);

// One line of the items table: the item with what its cells show of the stock.
struct ItemRow {
    Product item;
    double onHand = 0;
    bool low = false;

    [[nodiscard]] bool isStock() const { return item.kind == ProductKind::stock; }
    friend bool operator==(const ItemRow &, const ItemRow &) = default;
};

// The items that pass `filter` and then `search` (matched in the SKU, the name or the barcode,
// in any case), in the list's order.
[[nodiscard]] std::vector<ItemRow> listedItems(const std::vector<Product> &items, const InventoryOnHand &onHand, ItemFilter filter,
                                               const QString &search);

} // namespace oz::accounting
