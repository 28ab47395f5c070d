#pragma once
// A material's batches as values: every stock-in is a batch, numbered oldest first; what is
// left of one is its quantity less what the server counts as consumed; its consumption is the
// stock-outs that carry its barcode, newest first. The figures of the detail drawer and of a
// batch's detail, and the colours that tell how much is left. Pure functions of the loaded
// transactions, computed again on every render.
#include "core/models/stock_transaction.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz {

// The stock-ins among `transactions`, oldest first (equal times keep the held order).
[[nodiscard]] std::vector<StockTransaction> batchesOf(const std::vector<StockTransaction> &transactions);
// Nothing is left of it.
[[nodiscard]] bool isDepleted(const StockTransaction &batch);

struct NumberedBatch {
    StockTransaction batch;
    int number = 0; // 1-based among all the batches, depleted ones included
};
// The batches to list: all, or only those with something left. Hiding renumbers nothing.
[[nodiscard]] std::vector<NumberedBatch> visibleBatches(const std::vector<StockTransaction> &batches, bool showDepleted);

// What the drawer's figures say: all stock-ins received, all stock-outs (write-offs among them)
// consumed; adjustments count in neither.
struct StockFlow {
    double received = 0;
    double consumed = 0;
};
[[nodiscard]] StockFlow stockFlowOf(const std::vector<StockTransaction> &transactions);

// The stock-outs carrying the batch's barcode, newest first. A batch without a barcode has no
// consumption: no stock-out can name it.
[[nodiscard]] std::vector<StockTransaction> consumptionsOf(const StockTransaction &batch,
                                                           const std::vector<StockTransaction> &transactions);

// The share of a batch's quantity still left, 0 to 1 (0 for an empty quantity), and the colour
// of its bar: green from a quarter up, amber below, grey once depleted.
[[nodiscard]] double remainingShare(const StockTransaction &batch);
[[nodiscard]] QRgb remainingColour(const StockTransaction &batch);

// A batch's detail, from the stock-outs loaded for it rather than the server's consumed value.
struct BatchUsage {
    double consumed = 0;
    double remaining = 0;
    double usedShare = 0; // 0 to 1; 0 for an empty quantity
    QRgb level = 0;       // green from a quarter left, amber below, grey when nothing is left
    int percentUsed = 0;  // rounded half away from zero
};
[[nodiscard]] BatchUsage batchUsageOf(double quantity, const std::vector<StockTransaction> &consumptions);

// "1 event", "3 events".
[[nodiscard]] QString eventCountText(int count);

} // namespace oz
