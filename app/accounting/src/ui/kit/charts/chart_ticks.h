#pragma once
// The values of a chart's horizontal grid: about four even steps of 1, 2, 2.5 or 5 times a power
// of ten that cover lo to hi, in major units.
#include <vector>

namespace oz::accounting::charts {

// Ascending, at least two; equal or reversed bounds are read as lo to lo + 1.
[[nodiscard]] std::vector<double> ticks(double lo, double hi);

} // namespace oz::accounting::charts
