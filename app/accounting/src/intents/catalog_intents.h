#pragma once
// What the products pages ask of the books' catalog: save the pricing settings, and import a
// starter catalog with the book's currency to weigh it against. This header also brings the
// catalog's records.
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/services/catalog_service.h"
#include "accounting/src/services/material_service.h"
#include "accounting/src/services/pricing_settings.h"

#include <toolkit/json/json.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> savePricingSettings(tk::Ref ref, PricingSettings settings);
// The currency code the books keep their amounts in, as their settings say now.
[[nodiscard]] QCoro::Task<QString> bookCurrencyCode(tk::Ref ref);
// `allowCurrencyMismatch` imports a catalog priced in another currency as it stands.
[[nodiscard]] QCoro::Task<CatalogImportCounts> importCatalog(tk::Ref ref, tk::Json catalog, bool allowCurrencyMismatch);

} // namespace oz::accounting
