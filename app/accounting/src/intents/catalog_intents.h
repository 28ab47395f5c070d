#pragma once
// What the products pages ask of the books' catalog: save the pricing settings, import a
// starter catalog with the book's currency to weigh it against, save a catalog product's
// pricing, and save (with its material groups) or delete a sale product. A sale product has a
// pure refusal, checked again by its intent, which then throws it as an AccountingException.
// This header also brings the catalog's records.
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/product_pricing.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/services/catalog_service.h"
#include "accounting/src/services/material_service.h"
#include "accounting/src/services/pricing_settings.h"

#include <toolkit/json/json.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> savePricingSettings(tk::Ref ref, PricingSettings settings);
// The currency code the books keep their amounts in, as their settings say now.
[[nodiscard]] QCoro::Task<QString> bookCurrencyCode(tk::Ref ref);
// `allowCurrencyMismatch` imports a catalog priced in another currency as it stands.
[[nodiscard]] QCoro::Task<CatalogImportCounts> importCatalog(tk::Ref ref, tk::Json catalog, bool allowCurrencyMismatch);

[[nodiscard]] QCoro::Task<> saveProductPricing(tk::Ref ref, QString productId, ProductPricing pricing);

// A sale product as its dialog holds it, with the complete set of its material groups.
struct SaleProductDraft {
    SaleProductInput product;
    QStringList groupIds;

    friend bool operator==(const SaleProductDraft &, const SaleProductDraft &) = default;
};

// "Type a code, or use automatic numbering." for a code typed blank (none asks the server for
// the next code).
[[nodiscard]] std::optional<QString> saleProductRefusal(const SaleProductInput &product);
// Stores the product, then its groups. `stored` is set as soon as the product is, so that a
// dialog whose groups then failed saves the same product again rather than a second one.
[[nodiscard]] QCoro::Task<> saveSaleProduct(tk::Ref ref, SaleProductDraft draft,
                                            std::shared_ptr<std::optional<SavedSaleProduct>> stored);
[[nodiscard]] QCoro::Task<> deleteSaleProduct(tk::Ref ref, QString productId);

} // namespace oz::accounting
