/*
 * Compares a quantity with its truncation to choose between zero and two decimals.
 */
#include "screens/reports/report_format.h"

#include <cmath>

namespace oz {

QString fmtQty(double quantity)
{
    if (std::isfinite(quantity) && quantity == std::trunc(quantity))
        return QString::number(quantity, 'f', 0);
    return QString::number(quantity, 'f', 2);
}

} // namespace oz
