#pragma once
// How the material reports write a quantity: a whole number without decimals (12.0 gives "12"),
// any other with exactly two, rounded (12.5 gives "12.50", one third "0.33").
#include <QString>

namespace oz {

[[nodiscard]] QString fmtQty(double quantity);

} // namespace oz
