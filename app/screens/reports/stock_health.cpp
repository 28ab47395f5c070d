/*
 * Grades a stock against its minimum and sorts materials by that grade, recomputing it in each
 * comparison.
 */
#include "screens/reports/stock_health.h"

#include <algorithm>

namespace oz {

StockHealth stockHealthOf(double currentStock, double minStockLevel)
{
    StockHealth health;
    // Tested first, so an empty stock is out even where the minimum is 0, which the next test
    // would call OK.
    if (currentStock <= 0)
        health = {QStringLiteral("Out"), 0, 0xFFEF4444, 0xFFFEE2E2, 0, std::nullopt};
    else if (currentStock >= minStockLevel)
        health = {QStringLiteral("OK"), 2, 0xFF10B981, 0xFFECFDF5, 0, std::nullopt};
    else
        health = {QStringLiteral("Low"), 1, 0xFFF59E0B, 0xFFFEF3C7, 0, std::nullopt};
    // Stock 30 with minimum 40 gives scale 80, fill 0.375 and marker 0.5.
    const double scale = minStockLevel > 0 ? 2 * minStockLevel : 100;
    health.fill = std::clamp(currentStock / scale, 0.0, 1.0);
    if (minStockLevel > 0)
        health.marker = std::clamp(minStockLevel / scale, 0.0, 1.0);
    return health;
}

std::vector<MaterialModel> sortedByStockHealth(std::vector<MaterialModel> materials)
{
    std::stable_sort(materials.begin(), materials.end(), [](const MaterialModel &a, const MaterialModel &b) {
        return stockHealthOf(a.currentStock, a.minStockLevel).rank < stockHealthOf(b.currentStock, b.minStockLevel).rank;
    });
    return materials;
}

} // namespace oz
