/*
 * Passes product, pricing and catalog changes to the services of the books in scope. Most actions
 * are a single call, but saving a sale product takes two: the product first, then its groups under
 * the id that came back. These are separate calls, so the second can fail after the first has
 * succeeded.
 */
#include "accounting/src/intents/catalog_intents.h"

#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> savePricingSettings(tk::Ref ref, PricingSettings settings)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->catalog().savePricingSettings(std::move(settings));
}

QCoro::Task<QString> bookCurrencyCode(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // Loaded anew on each call, so a currency changed in the settings is seen by the next import
    // check.
    const BookSettings settings = co_await books->settings().load();
    co_return settings.currencyCode;
}

QCoro::Task<CatalogImportCounts> importCatalog(tk::Ref ref, tk::Json catalog, bool allowCurrencyMismatch)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->catalog().importCatalog(std::move(catalog), allowCurrencyMismatch);
}

QCoro::Task<> saveProductPricing(tk::Ref ref, QString productId, ProductPricing pricing)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->catalog().savePricing(std::move(productId), std::move(pricing));
}

std::optional<QString> saleProductRefusal(const SaleProductInput &product)
{
    // No code at all passes, while "  " trims to empty and is refused. The trim serves this test
    // only; the code itself is not altered.
    if (product.code && product.code->trimmed().isEmpty())
        return QStringLiteral("Type a code, or use automatic numbering.");
    return std::nullopt;
}

// `stored` must not be null, as it is written through without a check. Being shared, it stays
// valid even if the dialog closes during an await.
QCoro::Task<> saveSaleProduct(tk::Ref ref, SaleProductDraft draft, std::shared_ptr<std::optional<SavedSaleProduct>> stored)
{
    throwIfRefused(saleProductRefusal(draft.product));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    *stored = co_await books->saleProducts().save(std::move(draft.product));
    // Needs the id from the save above, so the two steps cannot be swapped.
    co_await books->materials().setProductGroups((*stored)->id, std::move(draft.groupIds));
}

QCoro::Task<> deleteSaleProduct(tk::Ref ref, QString productId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->saleProducts().deleteProduct(std::move(productId));
}

} // namespace oz::accounting
