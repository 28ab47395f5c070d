/*
 * Turns the loaded materials and the user's filter, sort and width choices into what the table
 * shows. The functions keep no state between calls and return new values, apart from the fixed
 * column table, which is built once and handed out by reference. Filtering, the tab counts and the
 * status sort share stockOf, so they agree on a material's stock state. The column table also
 * drives the narrowing, through its widths and priorities.
 */
#include "screens/materials/material_list_rules.h"

#include <algorithm>
#include <numeric>

namespace oz {
namespace {

// A negative, zero or positive answer, as the sort's comparison of two materials by one key.
int compareBy(MaterialSortKey key, const MaterialModel &a, const MaterialModel &b)
{
    const auto sign = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (key) {
    case MaterialSortKey::type:
        // Types sort by their label text, not by their enumerator order.
        return measureTypeLabel(a.measureType).compare(measureTypeLabel(b.measureType));
    case MaterialSortKey::stock:
        return sign(a.currentStock, b.currentStock);
    case MaterialSortKey::min:
        return sign(a.minStockLevel, b.minStockLevel);
    case MaterialSortKey::status:
        return sign(int(stockOf(a)), int(stockOf(b)));
    case MaterialSortKey::updated:
        // A material without an update time takes part as a default-constructed DateTime, so the
        // comparison has a value on both sides.
        return sign(a.updatedAt.value_or(DateTime()).microsecondsSinceEpoch(),
                    b.updatedAt.value_or(DateTime()).microsecondsSinceEpoch());
    case MaterialSortKey::name:
        break;
    }
    // Names are stored lower-cased.
    return a.storedName().compare(b.storedName());
}

} // namespace

bool isFiltered(const MaterialFilters &filters)
{
    return !filters.search.trimmed().isEmpty() || filters.stock || filters.type;
}

std::vector<MaterialModel> visibleMaterials(const std::vector<MaterialModel> &materials, const MaterialFilters &filters,
                                            MaterialSort sort)
{
    const QString query = filters.search.trimmed().toLower();
    // Kept and sorted by pointer: a material is a dozen fields, copied once, at the end.
    std::vector<const MaterialModel *> kept;
    kept.reserve(materials.size());
    // A material must pass the stock, type and search tests together. The search accepts a hit in
    // either the name or the description, and a blank one lets everything through.
    for (const MaterialModel &material : materials) {
        if (filters.stock && stockOf(material) != *filters.stock)
            continue;
        if (filters.type && material.measureType != *filters.type)
            continue;
        if (!query.isEmpty() && !material.storedName().contains(query, Qt::CaseInsensitive)
            && !(material.description && material.description->contains(query, Qt::CaseInsensitive)))
            continue;
        kept.push_back(&material);
    }
    const int direction = sort.ascending ? 1 : -1;
    std::sort(kept.begin(), kept.end(), [&](const MaterialModel *a, const MaterialModel *b) {
        // Multiplying by -1 swaps the order for a descending sort. Equal materials give 0, which
        // is not below 0 in either direction, as std::sort requires; negating the finished boolean
        // instead would break that.
        return direction * compareBy(sort.key, *a, *b) < 0;
    });
    std::vector<MaterialModel> visible;
    visible.reserve(kept.size());
    for (const MaterialModel *material : kept)
        visible.push_back(*material);
    return visible;
}

MaterialSort sortedBy(MaterialSort sort, MaterialSortKey key)
{
    if (sort.key == key)
        return {key, !sort.ascending};
    return {key, true};
}

StockCounts stockCounts(const std::vector<MaterialModel> &materials)
{
    StockCounts counts;
    counts.all = int(materials.size());
    for (const MaterialModel &material : materials) {
        switch (stockOf(material)) {
        case Stock::out:
            ++counts.out;
            break;
        case Stock::low:
            ++counts.low;
            break;
        case Stock::ok:
            ++counts.ok;
            break;
        }
    }
    return counts;
}

std::vector<MeasureType> typeOptions(const std::vector<MaterialModel> &materials)
{
    // One flag per measure type, indexed by the enumerator's value, so those values must stay
    // below the size of kMeasureTypes. Walking kMeasureTypes afterwards gives the order and leaves
    // out duplicates.
    std::array<bool, kMeasureTypes.size()> held{};
    for (const MaterialModel &material : materials)
        held[std::size_t(material.measureType)] = true;
    std::vector<MeasureType> options;
    for (MeasureType type : kMeasureTypes) {
        if (held[std::size_t(type)])
            options.push_back(type);
    }
    return options;
}

const std::vector<MaterialColumn> &materialColumns()
{
    static const std::vector<MaterialColumn> columns{
        {MaterialColumnId::type, QStringLiteral("TYPE"), 140, 3, MaterialSortKey::type},
        {MaterialColumnId::stock, QStringLiteral("IN STOCK"), 120, 9, MaterialSortKey::stock},
        {MaterialColumnId::min, QStringLiteral("MIN LEVEL"), 110, 5, MaterialSortKey::min},
        {MaterialColumnId::status, QStringLiteral("STATUS"), 124, 9, MaterialSortKey::status},
        {MaterialColumnId::updated, QStringLiteral("UPDATED"), 120, 2, MaterialSortKey::updated},
        {MaterialColumnId::actions, QString(), 104, 6, std::nullopt},
    };
    return columns;
}

std::vector<MaterialColumn> materialColsForWidth(int width)
{
    constexpr int kNeverGoes = 9;
    std::vector<MaterialColumn> kept = materialColumns();
    std::vector<MaterialColumn> byPriority = kept;
    std::ranges::stable_sort(byPriority, {}, &MaterialColumn::priority);
    // Walks a sorted copy, so erasing from kept neither disturbs the loop nor changes the display
    // order. The six widths and the reserve come to 990. At width 800, "UPDATED" goes first (870
    // left), then "TYPE" (730 left), and the loop stops. At width 0, stock and status remain,
    // since their priority of 9 ends the loop.
    for (const MaterialColumn &visited : byPriority) {
        const int taken = std::accumulate(kept.begin(), kept.end(), kMaterialColumnReserve,
                                          [](int sum, const MaterialColumn &column) { return sum + column.width; });
        if (taken <= width || visited.priority >= kNeverGoes)
            break;
        std::erase(kept, visited);
    }
    return kept;
}

} // namespace oz
