#pragma once
// One explicit unit price of one product on one price list, valid from a minimum quantity,
// so that a product can carry quantity breaks.
// The row of price_list_items as the books server returns it; PriceListItems describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QString>

namespace oz::accounting {

class PriceListItems;

struct PriceListItem : BooksRow<PriceListItem, PriceListItems> {
    QString id;
    QString priceListId;
    QString productId;
    double minQuantity{};
    qint64 priceMinor{};
};

class PriceListItems final : public BooksTable<PriceListItems>
{
public:
    static constexpr auto kDescription = describeTable<PriceListItem>(
        "price_list_items", "PriceListItem",
        column("id", &PriceListItem::id, primaryKey),
        column("price_list_id", &PriceListItem::priceListId, constraint("REFERENCES price_lists (id) ON DELETE CASCADE")),
        column("product_id", &PriceListItem::productId, constraint("REFERENCES products (id) ON DELETE CASCADE")),
        column("min_quantity", &PriceListItem::minQuantity, defaultsTo(1.0)),
        column("price_minor", &PriceListItem::priceMinor))
        .withUniqueKey({{"price_list_id", "product_id", "min_quantity"}});
};

} // namespace oz::accounting
