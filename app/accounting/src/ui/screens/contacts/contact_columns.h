#pragma once
// The columns of the contacts directory: Name, Type, Email, Tax number, Price list, Terms, Last
// invoice (only in the customer view) and Balance, each with its cell and sort value. The cells
// read the balances, price lists, last invoice days and money from values the page updates, so
// the columns are made once for the table's life.
//
//   auto values = std::make_shared<ContactCellValues>();
//   auto *table = new AcTable<Contact>(contactColumns(true, values), {...});
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <vector>

namespace oz::accounting {

struct ContactCellValues {
    Money money{QStringLiteral("AED"), 2};
    QHash<QString, qint64> balances;
    QHash<QString, PriceList> priceLists;
    QHash<QString, QDate> lastInvoice;
};

// The name of the contact's price list; "Standard" without one or when the list is gone.
[[nodiscard]] std::optional<QString> contactPriceListName(const Contact &contact, const QHash<QString, PriceList> &lists);

[[nodiscard]] std::vector<AcColumn<Contact>> contactColumns(bool customerView,
                                                            std::shared_ptr<const ContactCellValues> values);

} // namespace oz::accounting
