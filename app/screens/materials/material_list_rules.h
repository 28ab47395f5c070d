#pragma once
// The rules of the materials workspace as values: which materials the search, the stock tab
// and the type filter keep and in which order, the tab counts, the type options, and which
// table columns a width keeps. The page recomputes them on every render.
#include "screens/materials/material_stock.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

enum class MaterialSortKey { name, type, stock, min, status, updated };

struct MaterialFilters {
    QString search; // as typed
    std::optional<Stock> stock;
    std::optional<MeasureType> type;
    friend bool operator==(const MaterialFilters &, const MaterialFilters &) = default;
};

struct MaterialSort {
    MaterialSortKey key = MaterialSortKey::name;
    bool ascending = true;
    friend bool operator==(const MaterialSort &, const MaterialSort &) = default;
};

// A blank search does not count.
[[nodiscard]] bool isFiltered(const MaterialFilters &filters);
// The materials the filters keep, sorted; materials that compare equal keep no set order.
[[nodiscard]] std::vector<MaterialModel> visibleMaterials(const std::vector<MaterialModel> &materials,
                                                          const MaterialFilters &filters, MaterialSort sort);
// The same sort key flips the order; another sorts by it ascending.
[[nodiscard]] MaterialSort sortedBy(MaterialSort sort, MaterialSortKey key);

// The tabs' counts over every loaded material, whatever the search and the type.
struct StockCounts {
    int all = 0;
    int ok = 0;
    int low = 0;
    int out = 0;
    friend bool operator==(const StockCounts &, const StockCounts &) = default;
};
[[nodiscard]] StockCounts stockCounts(const std::vector<MaterialModel> &materials);
// The measure types some loaded material has, in their declared order.
[[nodiscard]] std::vector<MeasureType> typeOptions(const std::vector<MaterialModel> &materials);

enum class MaterialColumnId { type, stock, min, status, updated, actions };

struct MaterialColumn {
    MaterialColumnId id;
    QString header; // empty for the actions
    int width = 0;
    int priority = 0; // the lowest go first as the table narrows; 9 and above never go
    std::optional<MaterialSortKey> sortKey;
    friend bool operator==(const MaterialColumn &, const MaterialColumn &) = default;
};

// What "MATERIAL" keeps for itself before another column may stay.
inline constexpr int kMaterialColumnReserve = 272;

// The six columns after "MATERIAL", in the order they are shown.
[[nodiscard]] const std::vector<MaterialColumn> &materialColumns();
// The columns kept in a table area `width` points wide, in the order they are shown.
[[nodiscard]] std::vector<MaterialColumn> materialColsForWidth(int width);

} // namespace oz
