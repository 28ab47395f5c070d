/*
 * Turns a list of amounts into the angles of a ring chart and works out single shares with a guard
 * against a zero total.
 */
#include "screens/reports/donut_arcs.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace oz {

std::vector<DonutArc> donutArcs(const std::vector<double> &values)
{
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    std::vector<DonutArc> arcs;
    if (total == 0)
        return arcs;
    double start = -std::numbers::pi / 2;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0)
            continue;
        // For {3, 0, 1} the total is 4: the first arc sweeps 4.712 less the gap, the zero is
        // skipped and the last arc keeps index 2.
        const double full = values[i] / total * 2 * std::numbers::pi;
        arcs.push_back({i, start, std::max(full - kDonutGap, kDonutMinSweep)});
        start += full;
    }
    return arcs;
}

double shareOfTotal(double value, double total) { return total > 0 ? value / total : 0; }

} // namespace oz
