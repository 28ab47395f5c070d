#pragma once
// The result of the line math for one line, in minor units. A self-assessed tax is reverse-
// charge tax the buyer accounts for itself; it is never payable to the supplier.
#include <QtGlobal>

namespace oz::accounting {

struct LineAmounts {
    qint64 net = 0;
    qint64 tax = 0;
    bool selfAssessed = false;

    friend bool operator==(const LineAmounts &, const LineAmounts &) = default;
};

} // namespace oz::accounting
