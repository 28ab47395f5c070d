#pragma once
// The quotation catalog area of the books ("catalog.*"): sale products with their pricing
// rules and option groups, the book-wide pricing settings, and the import of a catalog file.
// The server does all pricing. Holds the books client and nothing else; Books makes one on
// first use.
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/product_pricing.h"
#include "accounting/src/services/pricing_settings.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz::accounting {

class BooksApi;

// How many products an import added and how many it updated.
struct CatalogImportCounts {
    qint64 created{};
    qint64 updated{};

    friend bool operator==(const CatalogImportCounts &, const CatalogImportCounts &) = default;
};

class CatalogService final
{
public:
    explicit CatalogService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<CatalogProduct>> products() const;
    // The groups of every product.
    [[nodiscard]] QCoro::Task<std::vector<OptionGroup>> optionGroups() const;
    [[nodiscard]] QCoro::Task<PricingSettings> pricingSettings() const;
    [[nodiscard]] QCoro::Task<> savePricingSettings(PricingSettings settings) const;
    [[nodiscard]] QCoro::Task<> savePricing(QString id, ProductPricing pricing) const;
    // `catalog` is the file as the user picked it, sent whole. `allowCurrencyMismatch`: the file
    // names another currency than the books' and the user agreed to take its numbers as they are.
    [[nodiscard]] QCoro::Task<CatalogImportCounts> importCatalog(tk::Json catalog, bool allowCurrencyMismatch) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
