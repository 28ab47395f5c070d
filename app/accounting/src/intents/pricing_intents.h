#pragma once
// What the price management dialogs ask of the books: save or delete a price list, set or
// remove a list's price for an item, and a customer's special price. An item's price has a pure
// refusal, checked again by the intents (thrown as an AccountingException); a price moved to
// another item (or, on a list, to another minimum quantity) replaces the stored one: the new
// price is set before the old one is removed, so a refusal never leaves neither.
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/services/price_list_input.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz::accounting {

// An item's price as a dialog holds it: the item chosen, and the amount typed (none while it
// does not read as one).
struct ItemPriceDraft {
    std::optional<QString> productId;
    std::optional<qint64> priceMinor;

    friend bool operator==(const ItemPriceDraft &, const ItemPriceDraft &) = default;
};

// "Choose an item and enter a price." while either is missing.
[[nodiscard]] std::optional<QString> itemPriceRefusal(const ItemPriceDraft &price);

// A customer's special price; `stored` is the one being edited, none for a new one.
struct ContactPriceDraft {
    QString contactId;
    ItemPriceDraft price;
    std::optional<ContactPrice> stored;
};

// The stored price's id when the draft moves it to another item.
[[nodiscard]] std::optional<QString> replacedContactPrice(const ContactPriceDraft &draft);
[[nodiscard]] QCoro::Task<> saveContactPrice(tk::Ref ref, ContactPriceDraft draft);
[[nodiscard]] QCoro::Task<> removeContactPrice(tk::Ref ref, QString contactPriceId);

// A price list's price for an item from a minimum quantity; `stored` as above.
struct ListItemDraft {
    QString priceListId;
    ItemPriceDraft price;
    double minQuantity = 1;
    std::optional<PriceListItem> stored;
};

// The stored price's id when the draft moves it to another item or minimum quantity.
[[nodiscard]] std::optional<QString> replacedListItem(const ListItemDraft &draft);
[[nodiscard]] QCoro::Task<> saveListItem(tk::Ref ref, ListItemDraft draft);
[[nodiscard]] QCoro::Task<> removeListItem(tk::Ref ref, QString listItemId);

// The saved list's id.
[[nodiscard]] QCoro::Task<QString> savePriceList(tk::Ref ref, PriceListInput list);
[[nodiscard]] QCoro::Task<> deletePriceList(tk::Ref ref, QString priceListId);

} // namespace oz::accounting
