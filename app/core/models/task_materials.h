#pragma once
// Everything the task detail's materials section shows: suggested groups, the stock items and
// warehouses to record use from, the uses recorded so far, what the user may do and see, and
// the currency of the costs.
#include "core/models/material_usage_record.h"
#include "core/models/suggested_material_group.h"
#include "core/models/warehouse_option.h"

#include <vector>

namespace oz {

struct TaskMaterials final {
    // Throws DecodeError; the four lists are required.
    [[nodiscard]] static TaskMaterials fromJson(const tk::JsonNode &json);
    // "AED 1234567.89": the code and the amount with the currency's decimals, ungrouped.
    [[nodiscard]] QString money(qint64 minor) const;

    std::vector<SuggestedMaterialGroup> suggested;
    std::vector<StockItemOption> items;
    std::vector<WarehouseOption> warehouses;
    std::vector<MaterialUsageRecord> usage;
    bool canRecord = false;
    bool canSeeCost = false;
    QString currencyCode;
    int currencyDecimals = 2;

    friend bool operator==(const TaskMaterials &, const TaskMaterials &) = default;
};

} // namespace oz
