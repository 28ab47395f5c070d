#pragma once
// Price lists and contact prices, the sale catalog, sale products and their materials.
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/services/material_service.h"
#include "accounting/src/services/pricing_settings.h"

#include <toolkit/state/family.h>
#include <toolkit/state/stream_provider.h>

#include <QString>

#include <vector>

namespace oz::accounting {

extern const tk::StreamProvider<std::vector<PriceList>> priceListsProvider;
extern const tk::Family<QString, tk::StreamProvider<std::vector<PriceListItem>>> priceListItemsProvider;
extern const tk::Family<QString, tk::StreamProvider<std::vector<ContactPrice>>> contactPricesProvider;
extern const tk::StreamProvider<PricingSettings> pricingSettingsProvider;
extern const tk::StreamProvider<std::vector<CatalogProduct>> catalogProductsProvider;

// Sale product id to its option groups, products in the order the reply first names them.
extern const tk::StreamProvider<KeyedValues<std::vector<OptionGroup>>> optionGroupsProvider;

extern const tk::StreamProvider<std::vector<SaleProduct>> saleProductsProvider;
extern const tk::StreamProvider<QString> nextSaleProductCodeProvider;

// Sale product id to its materials, products in the order the reply first names them.
extern const tk::StreamProvider<KeyedValues<std::vector<SaleProductMaterial>>> saleProductMaterialsProvider;

extern const tk::StreamProvider<std::vector<MaterialGroup>> materialGroupsProvider;

// Sale product id to the ids of its material groups.
extern const tk::StreamProvider<TextListMap> productMaterialGroupsProvider;

extern const tk::StreamProvider<std::vector<MaterialUsage>> materialUsageProvider;

} // namespace oz::accounting
