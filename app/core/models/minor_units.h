#pragma once
// An amount of minor currency units written with the currency's decimal places, exactly (no
// floating point): 123456789 with 2 decimals is "1234567.89", or "1,234,567.89" grouped.
#include <QString>

namespace oz {

enum class DigitGrouping { none, thousands };

[[nodiscard]] QString minorUnitsText(qint64 minor, int decimals, DigitGrouping grouping);

} // namespace oz
