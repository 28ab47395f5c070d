#include "accounting/src/providers/catalog_providers.h"

namespace oz::accounting {
namespace {

// `items` grouped by their sale product, each list and the products in reply order.
template<class Item>
KeyedValues<std::vector<Item>> groupedBySaleProduct(std::vector<Item> items)
{
    KeyedValues<std::vector<Item>> groups;
    QHash<QString, size_t> positions;
    for (Item &item : items) {
        auto position = positions.constFind(item.saleProductId);
        if (position == positions.cend()) {
            position = positions.insert(item.saleProductId, groups.size());
            groups.emplace_back(item.saleProductId, std::vector<Item>{});
        }
        groups[*position].second.push_back(std::move(item));
    }
    return groups;
}

QCoro::Task<KeyedValues<std::vector<OptionGroup>>> loadOptionGroups(Books &books)
{
    auto loading = books.catalog().optionGroups();
    co_return groupedBySaleProduct(co_await loading);
}

QCoro::Task<KeyedValues<std::vector<SaleProductMaterial>>> loadSaleProductMaterials(Books &books)
{
    auto loading = books.saleProducts().materials();
    co_return groupedBySaleProduct(co_await loading);
}

} // namespace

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

} // namespace oz::accounting
