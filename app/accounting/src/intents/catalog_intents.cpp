#include "accounting/src/intents/catalog_intents.h"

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
    const BookSettings settings = co_await books->settings().load();
    co_return settings.currencyCode;
}

QCoro::Task<CatalogImportCounts> importCatalog(tk::Ref ref, tk::Json catalog, bool allowCurrencyMismatch)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->catalog().importCatalog(std::move(catalog), allowCurrencyMismatch);
}

} // namespace oz::accounting
