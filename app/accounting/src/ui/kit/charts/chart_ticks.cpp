#include "accounting/src/ui/kit/charts/chart_ticks.h"

#include <array>
#include <cmath>

namespace oz::accounting::charts {

std::vector<double> ticks(double lo, double hi)
{
    if (!(hi > lo))
        hi = lo + 1;
    const double raw = (hi - lo) / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double factor : std::array{1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    }
    const double start = std::floor(lo / step) * step;
    const double end = std::ceil(hi / step) * step;
    std::vector<double> values;
    // The half step only absorbs the rounding of repeated additions: end is the last tick.
    for (double value = start; value <= end + step / 2; value += step)
        values.push_back(value);
    return values;
}

} // namespace oz::accounting::charts
