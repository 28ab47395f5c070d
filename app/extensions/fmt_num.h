#pragma once
// The text of a measure for an input or a label: whole values without a decimal point (160.0 is
// "160"), others in the shortest decimal form that reads back as the same number (1.5, 0.75),
// with an exponent only below one millionth or from 1e21 up ("1e-7", "1e+21").
#include <QtCore/QString>

namespace oz {

[[nodiscard]] QString fmtNum(double value);
// A decimal in its shortest form that reads back as the same value, whole values with ".0"
// (12 is "12.0", 2.5 is "2.5", 120 is "120.0").
[[nodiscard]] QString shortestDecimalText(double value);

} // namespace oz
