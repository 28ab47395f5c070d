/*
 * Decodes the materials section of a task and formats its costs in the currency that came with it.
 */
#include "core/models/task_materials.h"

#include "core/models/minor_units.h"
#include "core/wire/record_rules.h"

namespace oz {

TaskMaterials TaskMaterials::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskMaterials");
    // Absent permission flags read as false, so recording and costs stay off unless the server
    // grants them. Absent decimals read as 2.
    return {.suggested = r.list("suggested", &SuggestedMaterialGroup::fromJson),
            .items = r.list("items", &StockItemOption::fromJson),
            .warehouses = r.list("warehouses", &WarehouseOption::fromJson),
            .usage = r.list("usage", &MaterialUsageRecord::fromJson),
            .canRecord = r.defaulted<bool>("canRecord", false),
            .canSeeCost = r.defaulted<bool>("canSeeCost", false),
            .currencyCode = r.defaulted<QString>("currencyCode", QString()),
            .currencyDecimals = int(r.defaulted<TruncatedInteger>("currencyDecimals", {2}).value)};
}

QString TaskMaterials::money(qint64 minor) const
{
    // With code "AED" and 2 decimals, 123456789 minor units give "AED 1234567.89".
    return currencyCode + QLatin1Char(' ') + minorUnitsText(minor, currencyDecimals, DigitGrouping::none);
}

} // namespace oz
