#pragma once
// One special unit price of one product agreed with one contact, for any quantity.
// The row of contact_prices as the books server returns it; ContactPrices describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QString>

namespace oz::accounting {

class ContactPrices;

struct ContactPrice : BooksRow<ContactPrice, ContactPrices> {
    QString id;
    QString contactId;
    QString productId;
    qint64 priceMinor{};
};

class ContactPrices final : public BooksTable<ContactPrices>
{
public:
    static constexpr auto kDescription = describeTable<ContactPrice>(
        "contact_prices", "ContactPrice",
        column("id", &ContactPrice::id, primaryKey),
        column("contact_id", &ContactPrice::contactId, constraint("REFERENCES contacts (id) ON DELETE CASCADE")),
        column("product_id", &ContactPrice::productId, constraint("REFERENCES products (id) ON DELETE CASCADE")),
        column("price_minor", &ContactPrice::priceMinor))
        .withUniqueKey({{"contact_id", "product_id"}});
};

} // namespace oz::accounting
