#pragma once
// The price management page's pure rules: how a list's adjustment reads, which list shows,
// who carries a list, how an explicit price compares with the standard one, which contacts
// and items the pickers offer, and the quantity and line total of a price check.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/money.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// "Unlisted items at -10% on the standard price"; "Fixed prices only" for 0.
[[nodiscard]] QString adjustmentLongText(double percent);
// "+2.5% on standard"; "Fixed prices" for 0.
[[nodiscard]] QString adjustmentShortText(double percent);
// What a list without explicit prices says about its items.
[[nodiscard]] QString noExplicitPricesMessage(double percent);

// The list of `selectedId`, else the first; none without lists.
[[nodiscard]] std::optional<PriceList> shownPriceList(const std::vector<PriceList> &lists, const std::optional<QString> &selectedId);

// The names of the contacts (suppliers too) that carry the list, in the contacts' order.
[[nodiscard]] QString assignedCustomersText(const std::vector<Contact> &contacts, const QString &priceListId);

// An explicit price against the item's standard price: "-10.0%" (cheaper, the good news),
// "+5.0%", "0.0%"; "–" when the standard price is 0.
struct StandardComparison {
    QString text;
    bool cheaper = false;

    friend bool operator==(const StandardComparison &, const StandardComparison &) = default;
};
[[nodiscard]] StandardComparison compareWithStandard(qint64 standardMinor, qint64 priceMinor);

// "SKU · name"; "?" for an item that is not loaded.
[[nodiscard]] QString pricedItemLabel(const std::optional<Product> &product);
// "10 m"; the quantity and a blank for an item that is not loaded.
[[nodiscard]] QString fromQuantityText(double minQuantity, const std::optional<Product> &product);

// Who may get a special price: active contacts that are not only suppliers.
[[nodiscard]] std::vector<Contact> specialPriceCustomers(const std::vector<Contact> &contacts);
// Who a price check may be for: contacts that are not only suppliers, inactive ones too.
[[nodiscard]] std::vector<Contact> priceCheckCustomers(const std::vector<Contact> &contacts);
// The items offered for a price: the active ones.
[[nodiscard]] std::vector<Product> pricedItems(const std::vector<Product> &products);

// The typed quantity of a price check; 1 when it is empty or no number.
[[nodiscard]] double priceCheckQuantity(const QString &typed);
// The unit price times the quantity, halves away from zero.
[[nodiscard]] qint64 priceCheckLineTotal(qint64 unitPriceMinor, double quantity);
// "  (standard AED 100.00)" after the rule's explanation when the price is not the standard
// one; empty when it is.
[[nodiscard]] QString standardPriceNote(const Money &money, qint64 unitPriceMinor, qint64 standardMinor);

} // namespace oz::accounting
