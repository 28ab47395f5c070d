#pragma once
// Which of a chart's columns lies under the pointer: the plot's width shared evenly by the
// columns, none left of the first or right of the last.
#include <QtGlobal>

#include <optional>

namespace oz::accounting::charts {

// The width of each of `count` columns across `plotWidth` (the whole width for none).
[[nodiscard]] qreal columnWidth(qreal plotWidth, int count);
// The column at `x` from the plot's left edge, or none outside 0 … count − 1.
[[nodiscard]] std::optional<int> columnAt(qreal x, qreal columnWidth, int count);

} // namespace oz::accounting::charts
