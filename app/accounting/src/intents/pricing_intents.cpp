/*
 * Saves and removes contact prices, price list items and price lists through the books' pricing
 * service. A price is set by what it applies to, not updated by its id, so an edit that changes
 * the item or the minimum quantity would leave the stored entry behind. The two replaced functions
 * find that entry, and the save removes it once the new one is set.
 */
#include "accounting/src/intents/pricing_intents.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {
namespace {

void refuseItemPrice(const ItemPriceDraft &price)
{
    // Called first in both price saves, because they dereference productId and priceMinor without
    // another test.
    if (const std::optional<QString> refusal = itemPriceRefusal(price))
        throw AccountingException(*refusal);
}

} // namespace

std::optional<QString> itemPriceRefusal(const ItemPriceDraft &price)
{
    if (!price.productId || !price.priceMinor)
        return QStringLiteral("Choose an item and enter a price.");
    return std::nullopt;
}

std::optional<QString> replacedContactPrice(const ContactPriceDraft &draft)
{
    // A changed price alone gives none, since the set is made under the same contact and item.
    // Changing item A to item B gives the id of A's entry.
    if (draft.stored && draft.price.productId != draft.stored->productId)
        return draft.stored->id;
    return std::nullopt;
}

QCoro::Task<> saveContactPrice(tk::Ref ref, ContactPriceDraft draft)
{
    refuseItemPrice(draft.price);
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // Found before the call below moves productId out of the draft, which would spoil the
    // comparison.
    const std::optional<QString> replaced = replacedContactPrice(draft);
    co_await books->pricing().setContactPrice(std::move(draft.contactId), std::move(*draft.price.productId), *draft.price.priceMinor);
    // Removed last, so that if the set throws, no removal has been sent for the stored price.
    if (replaced)
        co_await books->pricing().removeContactPrice(*replaced);
}

QCoro::Task<> removeContactPrice(tk::Ref ref, QString contactPriceId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->pricing().removeContactPrice(std::move(contactPriceId));
}

std::optional<QString> replacedListItem(const ListItemDraft &draft)
{
    // The minimum quantity counts here too: moving a stored entry from 10 to 20 gives the old
    // entry's id, while a new price at 10 gives none.
    if (draft.stored && (draft.stored->minQuantity != draft.minQuantity || draft.price.productId != draft.stored->productId))
        return draft.stored->id;
    return std::nullopt;
}

QCoro::Task<> saveListItem(tk::Ref ref, ListItemDraft draft)
{
    refuseItemPrice(draft.price);
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    const std::optional<QString> replaced = replacedListItem(draft);
    co_await books->pricing().setPriceListItem(std::move(draft.priceListId), std::move(*draft.price.productId), draft.minQuantity,
                                               *draft.price.priceMinor);
    if (replaced)
        co_await books->pricing().removePriceListItem(*replaced);
}

QCoro::Task<> removeListItem(tk::Ref ref, QString listItemId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->pricing().removePriceListItem(std::move(listItemId));
}

QCoro::Task<QString> savePriceList(tk::Ref ref, PriceListInput list)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->pricing().savePriceList(std::move(list));
}

QCoro::Task<> deletePriceList(tk::Ref ref, QString priceListId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->pricing().deletePriceList(std::move(priceListId));
}

} // namespace oz::accounting
