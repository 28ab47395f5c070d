/*
 * Describes the columns of the items table as label, cell and sort key functions over one ItemRow.
 * The on-hand, average cost and value columns go through itemStockCell and itemStockKey, which
 * answer with a dash and no key for rows that are not stock. The money columns share one Money
 * object, so the columns need not be remade when it changes.
 */
#include "accounting/src/ui/screens/inventory/item_columns.h"

#include "accounting/src/domain/number_format.h"

namespace oz::accounting {
namespace {

// Services and non-stock items have no stock figures: a dash, and no sort value, so they stay
// last whichever way the column sorts.
AcCell itemStockCell(const ItemRow &row, const std::function<AcCell()> &cell)
{
    // The cell comes as a function so that it is built only for stock rows.
    return row.isStock() ? cell() : AcCell::dash();
}

AcSortKey itemStockKey(const ItemRow &row, double value)
{
    return row.isStock() ? AcSortKey(value) : std::nullopt;
}

// Low is taken from the row as inventory_rules decided it, not judged again here. A quantity below
// 0 is marked negative and can carry the reorder tag too.
AcCell itemOnHandCell(const ItemRow &row)
{
    const AcCell quantity{.kind = AcCellKind::amount, .content = formatQuantity(row.onHand), .negative = row.onHand < 0};
    return row.low ? quantity.ledBy({QStringLiteral("Reorder"), AcTone::warning}) : quantity;
}

} // namespace

std::vector<AcColumn<ItemRow>> inventoryItemColumns(std::shared_ptr<const Money> money)
{
    // SKU and description sort by their lower-cased text, so case does not split the list; the
    // kind sorts by its enum value, not by the label shown.
    return {{.label = QStringLiteral("SKU"),
             .cell = [](const ItemRow &r) { return AcCell::link(r.item.sku).bolder(); },
             .sortKey = [](const ItemRow &r) -> AcSortKey { return r.item.sku.toLower(); }},
            {.label = QStringLiteral("Description"),
             .flex = 4,
             .cell = [](const ItemRow &r) { return AcCell::text(r.item.name); },
             .sortKey = [](const ItemRow &r) -> AcSortKey { return r.item.name.toLower(); }},
            {.label = QStringLiteral("Type"),
             .cell = [](const ItemRow &r) { return AcCell::muted(QString(label(r.item.kind))); },
             .sortKey = [](const ItemRow &r) -> AcSortKey { return qint64(r.item.kind); }},
            {.label = QStringLiteral("Unit"),
             .flex = 1,
             .cell = [](const ItemRow &r) { return AcCell::muted(r.item.unit); },
             .sortKey = [](const ItemRow &r) -> AcSortKey { return r.item.unit; }},
            {.label = QStringLiteral("On hand"),
             .numeric = true,
             .cell = [](const ItemRow &r) { return itemStockCell(r, [&r] { return itemOnHandCell(r); }); },
             .sortKey = [](const ItemRow &r) { return itemStockKey(r, r.onHand); }},
            {.label = QStringLiteral("Avg cost"),
             .numeric = true,
             .cell = [money](const ItemRow &r) {
                 // Capturing by reference is fine here, since itemStockCell runs the function
                 // before it returns; the outer function is stored and so holds the money pointer
                 // by value.
                 return itemStockCell(r, [&] { return AcCell::amount(*money, roundMinor(r.item.averageCost)); });
             },
             .sortKey = [](const ItemRow &r) { return itemStockKey(r, r.item.averageCost); }},
            {.label = QStringLiteral("Value"),
             .numeric = true,
             .cell = [money](const ItemRow &r) {
                 // Rounded like the item's share in the inventory value: 3 on hand at 33.4 make
                 // 100.2 and show as 100 minor units. The sort key stays unrounded, so values that
                 // look equal still have an order.
                 return itemStockCell(r, [&] { return AcCell::amount(*money, roundMinor(r.onHand * r.item.averageCost)); });
             },
             .sortKey = [](const ItemRow &r) { return itemStockKey(r, r.onHand * r.item.averageCost); }},
            {.label = QStringLiteral("Sale price"),
             .numeric = true,
             .cell = [money](const ItemRow &r) { return AcCell::amount(*money, r.item.salePriceMinor); },
             .sortKey = [](const ItemRow &r) -> AcSortKey { return r.item.salePriceMinor; }}};
}

} // namespace oz::accounting
