#pragma once
// What the stock transactions page says of a material's movements: the look of each (label,
// sign, arrow, colour), the filter chips and their counts, the totals, the stock pill, the time
// since a movement and its date. Pure functions of the records and the time given.
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"
#include "core/wire/date_time.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz {

namespace stockColours {
inline constexpr QRgb kIn = 0xFF4CAF50;
inline constexpr QRgb kInTint = 0xFFE8F5E9;
inline constexpr QRgb kOut = 0xFFE53935;
inline constexpr QRgb kOutTint = 0xFFFFEBEE;
inline constexpr QRgb kQueued = 0xFFF59E0B;
inline constexpr QRgb kChip = 0xFF4461F2;
} // namespace stockColours

struct TransactionLook {
    QString label;
    QString sign;
    bool up = false;
    QRgb colour = 0;

    friend bool operator==(const TransactionLook &, const TransactionLook &) = default;
};

// A stock-in "Stock In" "+" up in green; any other movement not yet committed "Queued" without
// a sign in amber, and committed "Stock Out" "-" in red.
[[nodiscard]] TransactionLook transactionLookOf(const StockTransaction &transaction);

inline const QString kAllFilter = QStringLiteral("All");
inline const QString kStockInFilter = QStringLiteral("Stock In");
inline const QString kStockOutFilter = QStringLiteral("Stock Out");

// "All": every one; "Stock In": the stock-ins; any other label: the stock-outs. Adjustments are
// under "All" only.
[[nodiscard]] std::vector<StockTransaction> filteredTransactions(const std::vector<StockTransaction> &transactions,
                                                                 const QString &filter);

struct StockTotals {
    int stockInCount = 0;
    int stockOutCount = 0;
    double totalStockIn = 0;
    double totalStockOut = 0;
};
[[nodiscard]] StockTotals stockTotalsOf(const std::vector<StockTransaction> &transactions);

// "Low Stock" at or under the minimum; "Good" otherwise, also when either is not a number.
[[nodiscard]] bool showsLowStock(const MaterialModel &material);
// Exactly one decimal: "12.0", "2.5".
[[nodiscard]] QString oneDecimalText(double value);
// "Just now", "1 minute ago", "2 hours ago", "1 day ago": whole units since `then`, cut down.
[[nodiscard]] QString timeAgo(const DateTime &then, const DateTime &now);
// "5/3/2025 9:07": day, month, year, hour and two-digit minute, as the server wrote them.
[[nodiscard]] QString stockDateText(const DateTime &dateTime);
// "Client" for one, "Clients" for more.
[[nodiscard]] QString clientsLabel(int clients);

} // namespace oz
