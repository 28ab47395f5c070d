/*
 * Builds the two tables of explicit prices, one for a price list and one for a customer, from
 * shared column makers plus columns of their own. Each factory makes one Money, hands it to the
 * amount columns and to the table, and the table's constructor then writes the book's money into
 * that same object. A cell therefore formats with whatever the table last stored there. Rows pair
 * a stored price with its item, and the cells must cope with a row whose item is absent.
 */
#include "accounting/src/ui/screens/pricing/priced_rows_table.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"

namespace oz::accounting {
namespace {

template<class Stored>
AcColumn<PricedRow<Stored>> pricedItemColumn()
{
    return {.label = QStringLiteral("Item"), .flex = 4, .cell = [](const PricedRow<Stored> &row) {
                return AcCell::text(pricedItemLabel(row.product));
            }};
}

// The lambda keeps the shared pointer rather than a copy of the Money: the table overwrites the
// object behind it when the currency changes, and a copy would go on formatting with the starting
// value.
template<class Stored>
AcColumn<PricedRow<Stored>> standardPriceColumn(const std::shared_ptr<Money> &money)
{
    return {.label = QStringLiteral("Standard"), .flex = 2, .numeric = true, .cell = [money](const PricedRow<Stored> &row) {
                return AcCell::amount(*money, row.product ? row.product->salePriceMinor : 0);
            }};
}

template<class Stored>
AcColumn<PricedRow<Stored>> pricedAmountColumn(const QString &label, const std::shared_ptr<Money> &money)
{
    return {.label = label, .flex = 2, .numeric = true, .cell = [money](const PricedRow<Stored> &row) {
                return AcCell::amount(*money, row.stored.priceMinor).bolder();
            }};
}

AcCell comparisonCell(const PricedRow<PriceListItem> &row)
{
    // A missing item counts as standard price 0, which compareWithStandard answers with a dash and
    // cheaper = false, so the cell is muted. With standard 10000 and price 9000 it is "-10.0%" in
    // the positive tone.
    const StandardComparison comparison = compareWithStandard(row.product ? row.product->salePriceMinor : 0, row.stored.priceMinor);
    return comparison.cheaper ? AcCell::text(comparison.text).inTone(AcTone::positive) : AcCell::muted(comparison.text);
}

} // namespace

ListItemsTable *listItemsTable(tk::Ref ref, const PriceList &list, std::function<void(const PriceListItem &)> onTap)
{
    using Row = PricedRow<PriceListItem>;
    // Only a starting value, replaced in the table's constructor before it first renders.
    auto money = std::make_shared<Money>(QString(), 2);
    std::vector<AcColumn<Row>> columns{
        pricedItemColumn<PriceListItem>(),
        {.label = QStringLiteral("From quantity"), .flex = 2, .numeric = true,
         .cell = [](const Row &row) { return AcCell::text(fromQuantityText(row.stored.minQuantity, row.product)); }},
        standardPriceColumn<PriceListItem>(money),
        pricedAmountColumn<PriceListItem>(QStringLiteral("List price"), money),
        {.label = QStringLiteral("vs standard"), .flex = 2, .numeric = true, .cell = comparisonCell},
    };
    // The empty state's text is made here from the adjustment as it is now, so a changed
    // adjustment shows there only in a newly built table. The tap handler passes on the stored
    // price without its item.
    auto *table = new ListItemsTable(
        ref, priceListItemsProvider(list.id), money, std::move(columns),
        {.onTap = [onTap = std::move(onTap)](const Row &row) { onTap(row.stored); },
         .empty = acEmptyState(AcIcon::priceChange, QStringLiteral("No explicit prices"), noExplicitPricesMessage(list.adjustmentPercent)),
         .key = [](const Row &row) { return row.stored.id; }});
    table->setObjectName(QStringLiteral("listItemsTable"));
    return table;
}

ContactPricesTable *contactPricesTable(tk::Ref ref, const QString &contactId, std::function<void(const ContactPrice &)> onTap)
{
    using Row = PricedRow<ContactPrice>;
    // Must be the same object for the columns and the table, as in listItemsTable.
    auto money = std::make_shared<Money>(QString(), 2);
    std::vector<AcColumn<Row>> columns{
        pricedItemColumn<ContactPrice>(),
        standardPriceColumn<ContactPrice>(money),
        pricedAmountColumn<ContactPrice>(QStringLiteral("Special price"), money),
    };
    auto *table = new ContactPricesTable(ref, contactPricesProvider(contactId), money, std::move(columns),
                                         {.onTap = [onTap = std::move(onTap)](const Row &row) { onTap(row.stored); },
                                          .empty = acEmptyState(AcIcon::tag, QStringLiteral("No special prices for this customer")),
                                          .key = [](const Row &row) { return row.stored.id; }});
    table->setObjectName(QStringLiteral("contactPricesTable"));
    return table;
}

} // namespace oz::accounting
