#pragma once
// What the task's materials section shows and sends, as pure rules: quantity and day texts, the
// reading of a typed quantity, the local search of stock items, the warehouse a record takes
// its stock from, the hint over an empty suggestion list and the cost footer's total.
#include "core/models/task_materials.h"
#include "core/wire/date_time.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

inline constexpr int kMaterialSearchRows = 8;

// 3, 2.5, 1.235: a whole number without decimals, any other to three decimals without the
// trailing zeros.
[[nodiscard]] QString materialQuantityText(double quantity);
// "7 Mar": the local day and the month's short English name.
[[nodiscard]] QString materialUsageDay(const DateTime &createdAt);
// The trimmed text as a number written with a point, above zero; none otherwise ("2,5", "abc", 0).
[[nodiscard]] std::optional<double> usedQuantityOf(const QString &text);
// The first kMaterialSearchRows items whose name or sku holds the query, letter case ignored;
// none for a blank query.
[[nodiscard]] std::vector<StockItemOption> matchingStockItems(const std::vector<StockItemOption> &items, const QString &query);
// The warehouse a record takes its stock from: the chosen one, else the default, else the
// first; none with fewer than two, where no choice is shown. It is what the drop-down shows, so
// stock leaves the warehouse the user saw.
[[nodiscard]] std::optional<QString> recordWarehouseId(const std::vector<WarehouseOption> &warehouses,
                                                       const std::optional<QString> &chosen);
// Above an empty suggestion list: why nothing is suggested.
[[nodiscard]] QString noSuggestionsHint(bool taskHasProduct);
// The footer's "Material cost": the sum of the costs, a missing one counting 0; none unless the
// user may see costs and the sum is above zero.
[[nodiscard]] std::optional<qint64> materialCostTotal(const TaskMaterials &materials);
// "2 m of Vinyl": the quantity text, the unit and the item's name.
[[nodiscard]] QString materialAmountOf(double quantity, const QString &unit, const QString &name);

} // namespace oz
