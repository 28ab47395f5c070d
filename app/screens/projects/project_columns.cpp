/*
 * Holds the fixed column table and works out which columns fit a given width.
 */
#include "screens/projects/project_columns.h"

#include <algorithm>
#include <numeric>

namespace oz {

const std::vector<ColDef> &projectColumns()
{
    static const std::vector<ColDef> columns{
        {ProjectColumnKey::priority, QStringLiteral("PRIORITY"), 96, 6},
        {ProjectColumnKey::progress, QStringLiteral("PROGRESS"), 180, 9},
        {ProjectColumnKey::due, QStringLiteral("DUE"), 112, 7},
        {ProjectColumnKey::status, QStringLiteral("STATUS"), 120, 4},
        {ProjectColumnKey::actions, QString(), 72, 10},
    };
    return columns;
}

std::vector<ColDef> colsForWidth(int width)
{
    constexpr int kNeverDrops = 8;
    std::vector<ColDef> kept = projectColumns();
    std::vector<ColDef> byRank = kept;
    std::ranges::stable_sort(byRank, {}, &ColDef::dropRank);
    // Lowest rank first, until the rest fits. All five need 580 plus the reserve of 292, 872 in
    // all; at 800 the status column goes, 752 is left, and the loop stops.
    for (const ColDef &visited : byRank) {
        const int taken = std::accumulate(kept.begin(), kept.end(), kProjectColumnReserve,
                                          [](int sum, const ColDef &column) { return sum + column.width; });
        if (taken <= width || visited.dropRank > kNeverDrops)
            break;
        // Erases from `kept` only, so the list being walked stays whole.
        std::erase(kept, visited);
    }
    return kept;
}

} // namespace oz
