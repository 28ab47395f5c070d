/*
 * Stateless functions that turn materials into counts, a filtered list, a badge and a figure. Low
 * and critical are asked of the model itself, so the functions agree on them.
 */
#include "screens/materials/materials_stock_rules.h"

#include "extensions/fmt_num.h"

namespace oz {

StockListCounts stockListCountsOf(const std::vector<MaterialModel> &materials)
{
    // A material that is both low and critical is counted in both, so the two figures are not
    // parts that add up to the total.
    StockListCounts counts{.total = int(materials.size())};
    for (const MaterialModel &material : materials) {
        counts.low += material.isLowStock() ? 1 : 0;
        counts.critical += material.isCriticalStock() ? 1 : 0;
    }
    return counts;
}

std::vector<MaterialModel> stockListShown(const std::vector<MaterialModel> &materials, const QString &filter, const QString &search)
{
    const QString needle = search.trimmed();
    std::vector<MaterialModel> shown;
    for (const MaterialModel &material : materials) {
        // A filter text that equals neither constant passes both tests and keeps the whole list.
        if (filter == kStockListLow && !material.isLowStock())
            continue;
        if (filter == kStockListCritical && !material.isCriticalStock())
            continue;
        if (!needle.isEmpty() && !material.storedName().contains(needle, Qt::CaseInsensitive)
            && !material.description.value_or(QString()).contains(needle, Qt::CaseInsensitive))
            continue;
        shown.push_back(material);
    }
    return shown;
}

StockBadge stockBadgeOf(const MaterialModel &material)
{
    // Asked first because a critical material can be low as well and must get the stronger badge.
    if (material.isCriticalStock())
        return {QStringLiteral("Critical"), 0xFFE53935};
    if (material.isLowStock())
        return {QStringLiteral("Low"), 0xFFFF9800};
    return {QStringLiteral("Good"), 0xFF19A74E};
}

QString stockFigureWithUnit(const MaterialModel &material, double value)
{
    return shortestDecimalText(value) + QLatin1Char(' ') + material.unit();
}

} // namespace oz
