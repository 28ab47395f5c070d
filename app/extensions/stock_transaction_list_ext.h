#pragma once
// Totals over a list of stock movements, for the stock batch detail.
#include <vector>

namespace oz {

struct StockTransaction;

struct StockTransactionListExtension final {
    // The sum of the quantities; 0.0 for an empty list.
    [[nodiscard]] static double totalQuantity(const std::vector<StockTransaction> &transactions);
};

} // namespace oz
