/*
 * Decides which items the inventory list shows and sums the figures above it, as plain functions
 * of the item list and the on-hand map. Both inventoryFigures and listedItems look the quantity up
 * by item id and ask isLowWith, so the low count and the low filter agree.
 */
#include "accounting/src/ui/screens/inventory/inventory_rules.h"

#include "accounting/src/domain/number_format.h"

namespace oz::accounting {
namespace {

// The low case needs no test of its own for archived items, because isLowWith already refuses
// them. Services takes whatever kind is not stock.
bool itemPassesFilter(const Product &item, ItemFilter filter, bool low)
{
    switch (filter) {
    case ItemFilter::all:
        return item.isActive;
    case ItemFilter::stock:
        return item.isActive && item.kind == ProductKind::stock;
    case ItemFilter::services:
        return item.isActive && item.kind != ProductKind::stock;
    case ItemFilter::low:
        return low;
    case ItemFilter::archived:
        return !item.isActive;
    }
    return false;
}

// Case-blind matching in place of lower-casing every text: a keystroke over thousands of items
// then allocates nothing.
bool itemSearchFinds(const Product &item, const QString &search)
{
    return search.isEmpty() || item.sku.contains(search, Qt::CaseInsensitive) || item.name.contains(search, Qt::CaseInsensitive) ||
           (item.barcode && item.barcode->contains(search, Qt::CaseInsensitive));
}

// An active stock item with a reorder level above 0 and at most that much on hand, written so
// that a level that is not a number never flags.
bool isLowWith(const Product &item, double onHand)
{
    return item.isActive && item.kind == ProductKind::stock && item.reorderLevel > 0 && onHand <= item.reorderLevel;
}

} // namespace

InventoryOnHand inventoryOnHandOf(const DoubleMap &onHand)
{
    InventoryOnHand map;
    map.reserve(qsizetype(onHand.size()));
    for (const auto &[id, quantity] : onHand)
        map.insert(id, quantity);
    return map;
}

InventoryFigures inventoryFigures(const std::vector<Product> &items, const InventoryOnHand &onHand)
{
    InventoryFigures figures;
    for (const Product &item : items) {
        const bool stock = item.kind == ProductKind::stock;
        if (item.isActive) {
            ++figures.activeItems;
            if (stock)
                ++figures.activeStock;
        }
        if (!stock)
            continue;
        const double quantity = onHand.value(item.id, 0);
        // Rounded per item, so the total matches the rounded values added up: two items worth 10.4
        // each give 10 + 10 = 20, where rounding the sum of 20.8 would give 21. Archived stock
        // counts here, unlike in the counts above.
        figures.valueMinor += roundMinor(quantity * item.averageCost);
        figures.unitsOnHand += quantity;
        if (isLowWith(item, quantity))
            ++figures.low;
    }
    return figures;
}

std::vector<ItemRow> listedItems(const std::vector<Product> &items, const InventoryOnHand &onHand, ItemFilter filter,
                                 const QString &search)
{
    std::vector<ItemRow> rows;
    rows.reserve(items.size());
    for (const Product &item : items) {
        // An item missing from the map has 0 on hand, so an active stock item with a reorder level
        // of 5 and no entry is listed as low.
        const double quantity = onHand.value(item.id, 0);
        const bool low = isLowWith(item, quantity);
        if (itemPassesFilter(item, filter, low) && itemSearchFinds(item, search))
            rows.push_back({item, quantity, low});
    }
    return rows;
}

} // namespace oz::accounting
