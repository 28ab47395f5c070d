#pragma once
// Rounding of computed amounts to whole minor units, and the texts of numbers that are not
// money (quantities, percentages). Pure functions; English (United States) digits, no grouping.
#include <QString>
#include <QtGlobal>

namespace oz::accounting {

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3). Not-a-number gives 0 and
// values beyond the 64-bit range give its nearest end, so a bad rate never yields garbage.
[[nodiscard]] qint64 roundMinor(double value);

// "12", "2.5", "0.125": whole numbers without a point, else up to 3 decimals.
[[nodiscard]] QString formatQuantity(double quantity);

// "5%", "7.5%", "2.25%": whole numbers without a point, else up to 2 decimals.
[[nodiscard]] QString formatPercent(double percent);

} // namespace oz::accounting
