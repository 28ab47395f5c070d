/*
 * Narrows a table by deleting columns from a copy, lowest priority first, until the rest and the
 * reserve fit; what stays keeps its declared order.
 */
#include "screens/people/col_def.h"

#include <algorithm>
#include <numeric>

namespace oz::people {

std::vector<ColDef> colsForWidth(qreal width, const std::vector<ColDef> &columns, qreal reserve)
{
    std::vector<ColDef> kept = columns;
    std::vector<ColDef> dropOrder = columns;
    std::ranges::sort(dropOrder, {}, &ColDef::priority);
    // Reserve 200 with widths 100, 80 and 60 needs 440; at width 350 the first drop leaves 340,
    // which fits.
    for (const ColDef &candidate : dropOrder) {
        const qreal needed = std::accumulate(kept.begin(), kept.end(), reserve,
                                             [](qreal sum, const ColDef &column) { return sum + column.width; });
        if (width >= needed || candidate.priority >= kAlwaysShownPriority)
            break;
        std::erase(kept, candidate);
    }
    return kept;
}

} // namespace oz::people
