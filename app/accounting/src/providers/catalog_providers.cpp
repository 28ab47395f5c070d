/*
 * Defines the streams that screens read for prices, the sale catalog, sale products and their
 * materials. Each is built through liveBooks, which ties a loader on the scope's Books to a set of
 * table names and runs that loader again when one of those tables changes. Loaders pass one
 * service reply on as it comes, except those for option groups and sale product materials, which
 * first regroup a flat reply by sale product. A table missing from a set means stale values on
 * screen, so each set has to cover what its service call depends on.
 */
#include "accounting/src/providers/catalog_providers.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <QHash>

namespace oz::accounting {
namespace {

// `items` grouped by their sale product, each list and the products in reply order.
template<class Item>
KeyedValues<std::vector<Item>> groupedBySaleProduct(std::vector<Item> items)
{
    // For items of products B, A, B this gives B with the first and third item, then A with the
    // second. A product without items gets no entry at all, so readers have to treat a missing id
    // as an empty list.
    KeyedValues<std::vector<Item>> groups;
    // Maps a product id to its index in groups. An index stays right while groups grows, whereas a
    // pointer to a group would dangle once the vector reallocates.
    QHash<QString, size_t> positions;
    for (Item &item : items) {
        auto position = positions.constFind(item.saleProductId);
        if (position == positions.cend()) {
            // The size is read before the new group is appended, so it is exactly the index which
            // that group is about to take.
            position = positions.insert(item.saleProductId, groups.size());
            groups.emplace_back(item.saleProductId, std::vector<Item>{});
        }
        // The id was looked up above, before this move empties the item.
        groups[*position].second.push_back(std::move(item));
    }
    return groups;
}

QCoro::Task<KeyedValues<std::vector<OptionGroup>>> loadOptionGroups(Books &books)
{
    // The task is kept in a local, so it lives in the coroutine's frame until the reply has
    // arrived. A failed request throws out of the co_await and reaches the stream as an error,
    // with no grouping done.
    auto loading = books.catalog().optionGroups();
    co_return groupedBySaleProduct(co_await loading);
}

QCoro::Task<KeyedValues<std::vector<SaleProductMaterial>>> loadSaleProductMaterials(Books &books)
{
    auto loading = books.saleProducts().materials();
    co_return groupedBySaleProduct(co_await loading);
}

// Options are watched as a table of their own beside their groups, so a change to one option alone
// also reloads. Each reload fetches and regroups the groups of all products, not just those of the
// changed one.
tk::Stream<KeyedValues<std::vector<OptionGroup>>> watchOptionGroups(tk::Ref ref)
{
    return liveBooks<KeyedValues<std::vector<OptionGroup>>>(std::move(ref), {"sale_product_option_groups", "sale_product_options"},
                                                            &loadOptionGroups);
}

tk::Stream<KeyedValues<std::vector<SaleProductMaterial>>> watchSaleProductMaterials(tk::Ref ref)
{
    return liveBooks<KeyedValues<std::vector<SaleProductMaterial>>>(std::move(ref), {"sale_product_materials"},
                                                                    &loadSaleProductMaterials);
}

} // namespace

const tk::StreamProvider<std::vector<PriceList>> priceListsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<PriceList>>(ref, {"price_lists"}, [](Books &books) { return books.pricing().priceLists(); });
    },
    {.name = "priceListsProvider"}};

// One stream per price list. The loader captures the id by value because it runs again on later
// reloads, long after the reference passed to this builder has ended. The table set cannot name a
// single list, so a change to any list's items reloads every stream of this family that is alive.
const tk::Family<QString, tk::StreamProvider<std::vector<PriceListItem>>> priceListItemsProvider{
    [](tk::Ref ref, const QString &priceListId) {
        return liveBooks<std::vector<PriceListItem>>(
            ref, {"price_list_items"}, [priceListId](Books &books) { return books.pricing().priceListItems(priceListId); });
    },
    {.name = "priceListItemsProvider", .autoDispose = true}};

// Keyed by contact in the same way as priceListItemsProvider, and the id is copied into the loader
// for the same reason.
const tk::Family<QString, tk::StreamProvider<std::vector<ContactPrice>>> contactPricesProvider{
    [](tk::Ref ref, const QString &contactId) {
        return liveBooks<std::vector<ContactPrice>>(ref, {"contact_prices"},
                                                    [contactId](Books &books) { return books.pricing().contactPrices(contactId); });
    },
    {.name = "contactPricesProvider", .autoDispose = true}};

// These settings are read through the catalog service, not the pricing service, and reload on any
// change to the settings table, whether or not it concerns pricing.
const tk::StreamProvider<PricingSettings> pricingSettingsProvider{
    [](tk::Ref ref) {
        return liveBooks<PricingSettings>(ref, {"settings"}, [](Books &books) { return books.catalog().pricingSettings(); });
    },
    {.name = "pricingSettingsProvider"}};

const tk::StreamProvider<std::vector<CatalogProduct>> catalogProductsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<CatalogProduct>>(ref, {"sale_products"},
                                                      [](Books &books) { return books.catalog().products(); });
    },
    {.name = "catalogProductsProvider"}};

const tk::StreamProvider<KeyedValues<std::vector<OptionGroup>>> optionGroupsProvider{&watchOptionGroups,
                                                                                    {.name = "optionGroupsProvider"}};

// Watches the same table as catalogProductsProvider but loads through another service, so with
// both in use one change to sale_products causes two separate loads.
const tk::StreamProvider<std::vector<SaleProduct>> saleProductsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<SaleProduct>>(ref, {"sale_products"}, [](Books &books) { return books.saleProducts().list(); });
    },
    {.name = "saleProductsProvider"}};

// Depends on settings as well as on the products, so the code is asked for again after a change to
// either. An open form can therefore see this value change under it.
const tk::StreamProvider<QString> nextSaleProductCodeProvider{
    [](tk::Ref ref) {
        return liveBooks<QString>(ref, {"sale_products", "settings"}, [](Books &books) { return books.saleProducts().nextCode(); });
    },
    {.name = "nextSaleProductCodeProvider", .autoDispose = true}};

const tk::StreamProvider<KeyedValues<std::vector<SaleProductMaterial>>> saleProductMaterialsProvider{
    &watchSaleProductMaterials, {.name = "saleProductMaterialsProvider"}};

const tk::StreamProvider<std::vector<MaterialGroup>> materialGroupsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<MaterialGroup>>(ref, {"material_groups", "material_group_items"},
                                                     [](Books &books) { return books.materials().groups(); });
    },
    {.name = "materialGroupsProvider"}};

// The values are group ids only, so material_group_items is left out: a change to what a group
// contains does not alter this map.
const tk::StreamProvider<TextListMap> productMaterialGroupsProvider{
    [](tk::Ref ref) {
        return liveBooks<TextListMap>(ref, {"sale_product_material_groups", "material_groups"},
                                      [](Books &books) { return books.materials().productGroups(); });
    },
    {.name = "productMaterialGroupsProvider"}};

const tk::StreamProvider<std::vector<MaterialUsage>> materialUsageProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<MaterialUsage>>(ref, {"task_material_usage"},
                                                     [](Books &books) { return books.materials().usage(); });
    },
    {.name = "materialUsageProvider", .autoDispose = true}};

} // namespace oz::accounting
