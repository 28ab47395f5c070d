/*
 * Works out batches, consumption and the colours of what is left from plain lists of transactions,
 * keeping no state. There are two sources for the remainder: isDepleted, remainingShare and
 * remainingColour ask the batch itself, while batchUsageOf subtracts the stock-outs it is given,
 * so the two can differ for the same batch.
 */
#include "screens/materials/batch_rules.h"

#include "core/theme/theme_tokens.h"
#include "extensions/stock_transaction_list_ext.h"

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

// The quarter itself still counts as green: of 50, a remainder of 12.5 is green and 12.4 amber.
QRgb levelColour(double remaining, double quantity)
{
    if (remaining <= 0)
        return colours::kInkFaint;
    return remaining >= quantity / 4 ? colours::kSuccess : colours::kWarning;
}

} // namespace

std::vector<StockTransaction> batchesOf(const std::vector<StockTransaction> &transactions)
{
    std::vector<StockTransaction> batches;
    std::ranges::copy_if(transactions, std::back_inserter(batches),
                         [](const StockTransaction &transaction) { return transaction.type == TransactionType::stockIn; });
    std::ranges::stable_sort(batches, [](const StockTransaction &a, const StockTransaction &b) { return a.createdAt.isBefore(b.createdAt); });
    return batches;
}

bool isDepleted(const StockTransaction &batch)
{
    return batch.remaining() <= 0;
}

// Numbers come from the position in the list, so it must be the full one in batchesOf order. If
// the first of three is depleted and hidden, the others keep 2 and 3.
std::vector<NumberedBatch> visibleBatches(const std::vector<StockTransaction> &batches, bool showDepleted)
{
    std::vector<NumberedBatch> visible;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (showDepleted || !isDepleted(batches[index]))
            visible.push_back({batches[index], int(index) + 1});
    }
    return visible;
}

StockFlow stockFlowOf(const std::vector<StockTransaction> &transactions)
{
    StockFlow flow;
    for (const StockTransaction &transaction : transactions) {
        if (transaction.type == TransactionType::stockIn)
            flow.received += transaction.quantity;
        else if (transaction.type == TransactionType::stockOut)
            flow.consumed += transaction.quantity;
    }
    return flow;
}

std::vector<StockTransaction> consumptionsOf(const StockTransaction &batch, const std::vector<StockTransaction> &transactions)
{
    std::vector<StockTransaction> consumptions;
    // Two empty optionals compare equal, so without this check a batch with no barcode would
    // collect every stock-out that has none either.
    if (!batch.barcode)
        return consumptions;
    std::ranges::copy_if(transactions, std::back_inserter(consumptions), [&batch](const StockTransaction &transaction) {
        return transaction.type == TransactionType::stockOut && transaction.barcode == batch.barcode;
    });
    std::ranges::stable_sort(consumptions, [](const StockTransaction &a, const StockTransaction &b) { return a.createdAt.isAfter(b.createdAt); });
    return consumptions;
}

double remainingShare(const StockTransaction &batch)
{
    // Guards the division. The clamp below keeps the bar within its track if the remainder is
    // negative or above the quantity.
    if (batch.quantity <= 0)
        return 0;
    return std::clamp(batch.remaining() / batch.quantity, 0.0, 1.0);
}

QRgb remainingColour(const StockTransaction &batch)
{
    if (isDepleted(batch))
        return colours::kBorderStrong;
    return remainingShare(batch) >= 0.25 ? colours::kSuccess : colours::kWarning;
}

// The share is clamped but the remainder is not: 12 consumed of 10 leaves -2, a share of 1, 100
// percent and the grey level. An eighth used is 12.5 percent and rounds to 13.
BatchUsage batchUsageOf(double quantity, const std::vector<StockTransaction> &consumptions)
{
    BatchUsage usage;
    usage.consumed = StockTransactionListExtension::totalQuantity(consumptions);
    usage.remaining = quantity - usage.consumed;
    usage.usedShare = quantity > 0 ? std::clamp(usage.consumed / quantity, 0.0, 1.0) : 0.0;
    usage.level = levelColour(usage.remaining, quantity);
    usage.percentUsed = int(std::lround(usage.usedShare * 100));
    return usage;
}

QString eventCountText(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" event") : QStringLiteral(" events"));
}

} // namespace oz
