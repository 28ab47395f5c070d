#pragma once
// Price lists and contact prices, the sale catalog, sale products and their materials.
#include "accounting/src/providers/accounting_scope.h"

#include <toolkit/state/family.h>
#include <toolkit/state/stream_provider.h>

#include <vector>

namespace oz::accounting {

inline const tk::StreamProvider<std::vector<PriceList>> priceListsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<PriceList>>(ref, {"price_lists"}, [](Books &books) { return books.pricing().priceLists(); });
    },
    {.name = "priceListsProvider"}};

inline const tk::Family<QString, tk::StreamProvider<std::vector<PriceListItem>>> priceListItemsProvider{
    [](tk::Ref ref, const QString &priceListId) {
        return liveBooks<std::vector<PriceListItem>>(
            ref, {"price_list_items"}, [priceListId](Books &books) { return books.pricing().priceListItems(priceListId); });
    },
    {.name = "priceListItemsProvider", .autoDispose = true}};

inline const tk::Family<QString, tk::StreamProvider<std::vector<ContactPrice>>> contactPricesProvider{
    [](tk::Ref ref, const QString &contactId) {
        return liveBooks<std::vector<ContactPrice>>(ref, {"contact_prices"},
                                                    [contactId](Books &books) { return books.pricing().contactPrices(contactId); });
    },
    {.name = "contactPricesProvider", .autoDispose = true}};

inline const tk::StreamProvider<PricingSettings> pricingSettingsProvider{
    [](tk::Ref ref) {
        return liveBooks<PricingSettings>(ref, {"settings"}, [](Books &books) { return books.catalog().pricingSettings(); });
    },
    {.name = "pricingSettingsProvider"}};

inline const tk::StreamProvider<std::vector<CatalogProduct>> catalogProductsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<CatalogProduct>>(ref, {"sale_products"},
                                                      [](Books &books) { return books.catalog().products(); });
    },
    {.name = "catalogProductsProvider"}};

// Sale product id to its option groups, products in the order the reply first names them.
[[nodiscard]] tk::Stream<KeyedValues<std::vector<OptionGroup>>> watchOptionGroups(tk::Ref ref);
inline const tk::StreamProvider<KeyedValues<std::vector<OptionGroup>>> optionGroupsProvider{&watchOptionGroups,
                                                                                           {.name = "optionGroupsProvider"}};

inline const tk::StreamProvider<std::vector<SaleProduct>> saleProductsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<SaleProduct>>(ref, {"sale_products"}, [](Books &books) { return books.saleProducts().list(); });
    },
    {.name = "saleProductsProvider"}};

inline const tk::StreamProvider<QString> nextSaleProductCodeProvider{
    [](tk::Ref ref) {
        return liveBooks<QString>(ref, {"sale_products", "settings"}, [](Books &books) { return books.saleProducts().nextCode(); });
    },
    {.name = "nextSaleProductCodeProvider", .autoDispose = true}};

// Sale product id to its materials, products in the order the reply first names them.
[[nodiscard]] tk::Stream<KeyedValues<std::vector<SaleProductMaterial>>> watchSaleProductMaterials(tk::Ref ref);
inline const tk::StreamProvider<KeyedValues<std::vector<SaleProductMaterial>>> saleProductMaterialsProvider{
    &watchSaleProductMaterials, {.name = "saleProductMaterialsProvider"}};

inline const tk::StreamProvider<std::vector<MaterialGroup>> materialGroupsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<MaterialGroup>>(ref, {"material_groups", "material_group_items"},
                                                     [](Books &books) { return books.materials().groups(); });
    },
    {.name = "materialGroupsProvider"}};

// Sale product id to the ids of its material groups.
inline const tk::StreamProvider<TextListMap> productMaterialGroupsProvider{
    [](tk::Ref ref) {
        return liveBooks<TextListMap>(ref, {"sale_product_material_groups", "material_groups"},
                                      [](Books &books) { return books.materials().productGroups(); });
    },
    {.name = "productMaterialGroupsProvider"}};

inline const tk::StreamProvider<std::vector<MaterialUsage>> materialUsageProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<MaterialUsage>>(ref, {"task_material_usage"},
                                                     [](Books &books) { return books.materials().usage(); });
    },
    {.name = "materialUsageProvider", .autoDispose = true}};

} // namespace oz::accounting
