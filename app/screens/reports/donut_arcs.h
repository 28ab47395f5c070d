#pragma once
// The material split ring as arcs: clockwise from 12 o'clock, one per non-zero value in order,
// each sweeping its share of the circle less a small gap (never below a sliver that still shows),
// the next starting a full share later. Angles in radians, clockwise; none when the total is 0.
#include <cstddef>
#include <vector>

namespace oz {

struct DonutArc {
    std::size_t index = 0; // of the value it stands for
    double start = 0;
    double sweep = 0;
};

inline constexpr double kDonutGap = 0.035;
inline constexpr double kDonutMinSweep = 0.01;
inline constexpr double kDonutStroke = 22;

[[nodiscard]] std::vector<DonutArc> donutArcs(const std::vector<double> &values);
// A summary's part of the report's total, 0 when that total is not above 0.
[[nodiscard]] double shareOfTotal(double value, double total);

} // namespace oz
