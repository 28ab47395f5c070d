/*
 * Adds the quantities as they stand: the kind of movement plays no part, and a negative quantity
 * lowers the total.
 */
#include "extensions/stock_transaction_list_ext.h"

#include "core/models/stock_transaction.h"

namespace oz {

double StockTransactionListExtension::totalQuantity(const std::vector<StockTransaction> &transactions)
{
    double total = 0.0;
    for (const StockTransaction &transaction : transactions)
        total += transaction.quantity;
    return total;
}

} // namespace oz
