#pragma once
// What one line contributes to the line math: quantity, unit price in minor units, discount
// in percent, and the rate and category of its tax code (no category: the line has no code).
#include "accounting/src/data/enums.h"

#include <QtGlobal>

#include <optional>

namespace oz::accounting {

struct LineInput {
    double quantity = 0;
    qint64 unitPriceMinor = 0;
    double discountPercent = 0;
    double taxRate = 0;
    std::optional<TaxCategory> category;

    friend bool operator==(const LineInput &, const LineInput &) = default;
};

} // namespace oz::accounting
