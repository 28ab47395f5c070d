#pragma once
// One named price list; products without an explicit price on it get the standard price
// adjusted by its percentage (negative for a reduction).
// The row of price_lists as the books server returns it; PriceLists describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class PriceLists;

struct PriceList : BooksRow<PriceList, PriceLists> {
    QString id;
    QString name;
    std::optional<QString> description;
    double adjustmentPercent{};
    bool isActive{};
    QDateTime createdAt;
};

class PriceLists final : public BooksTable<PriceLists>
{
public:
    static constexpr auto kDescription = describeTable<PriceList>(
        "price_lists", "PriceList",
        column("id", &PriceList::id, primaryKey),
        column("name", &PriceList::name),
        column("description", &PriceList::description),
        column("adjustment_percent", &PriceList::adjustmentPercent, defaultsTo(0.0)),
        column("is_active", &PriceList::isActive, defaultsTo(true)),
        column("created_at", &PriceList::createdAt, defaultsToNow));
};

} // namespace oz::accounting
