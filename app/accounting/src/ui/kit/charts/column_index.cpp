/*
 * Shares a plot's width evenly among its columns and finds the column under a position, a boundary
 * belonging to the column on its right.
 */
#include "accounting/src/ui/kit/charts/column_index.h"

#include <algorithm>
#include <cmath>

namespace oz::accounting::charts {

qreal columnWidth(qreal plotWidth, int count) { return plotWidth / qreal(std::max(count, 1)); }

std::optional<int> columnAt(qreal x, qreal columnWidth, int count)
{
    if (columnWidth <= 0)
        return std::nullopt;
    // Floored rather than cut to an integer, so that −3 over columns 40 wide gives −1 and is
    // refused instead of becoming column 0.
    const double index = std::floor(x / columnWidth);
    if (index < 0 || index >= count)
        return std::nullopt;
    return int(index);
}

} // namespace oz::accounting::charts
