/*
 * Turns stock records into the words, colours and sums to be shown, keeping no state between
 * calls. `transactionLookOf` and `filteredTransactions` share the same label constants, so
 * changing one alters both what a movement is called and which filter text selects it. The totals
 * cover just the list handed in: a filtered list gives the sums of that filter.
 */
#include "screens/materials/stock_transaction_rules.h"

#include <chrono>
#include <cmath>

namespace oz {

TransactionLook transactionLookOf(const StockTransaction &transaction)
{
    // Tested before `committed`, so a stock-in that is not yet committed still shows "Stock In"
    // and "+".
    if (transaction.type == TransactionType::stockIn)
        return {.label = kStockInFilter, .sign = QStringLiteral("+"), .up = true, .colour = stockColours::kIn};
    if (!transaction.committed)
        return {.label = QStringLiteral("Queued"), .sign = QString(), .up = false, .colour = stockColours::kQueued};
    return {.label = kStockOutFilter, .sign = QStringLiteral("-"), .up = false, .colour = stockColours::kOut};
}

std::vector<StockTransaction> filteredTransactions(const std::vector<StockTransaction> &transactions, const QString &filter)
{
    if (filter == kAllFilter)
        return transactions;
    // Whatever the label, one type is kept, and the movements stay in the order they came in.
    const TransactionType kept = filter == kStockInFilter ? TransactionType::stockIn : TransactionType::stockOut;
    std::vector<StockTransaction> shown;
    for (const StockTransaction &transaction : transactions)
        if (transaction.type == kept)
            shown.push_back(transaction);
    return shown;
}

StockTotals stockTotalsOf(const std::vector<StockTransaction> &transactions)
{
    StockTotals totals;
    for (const StockTransaction &transaction : transactions) {
        // Adjustments fall through both branches and enter no sum. `committed` is not looked at,
        // so queued movements count too.
        if (transaction.type == TransactionType::stockIn) {
            ++totals.stockInCount;
            totals.totalStockIn += transaction.quantity;
        } else if (transaction.type == TransactionType::stockOut) {
            ++totals.stockOutCount;
            totals.totalStockOut += transaction.quantity;
        }
    }
    return totals;
}

bool showsLowStock(const MaterialModel &material)
{
    // Equality counts as low: 5 in stock with a minimum of 5 is low, and so is 0 with a minimum of
    // 0.
    return material.currentStock <= material.minStockLevel; // false when either is NaN
}

QString oneDecimalText(double value)
{
    return QString::number(value, 'f', 1);
}

QString timeAgo(const DateTime &then, const DateTime &now)
{
    using namespace std::chrono;
    const microseconds elapsed = now - then;
    const auto unit = [](long long count, const char *name) {
        return QStringLiteral("%1 %2%3 ago").arg(count).arg(QLatin1String(name)).arg(count >= 2 ? QStringLiteral("s") : QString());
    };
    // Units are tried from the largest down and the first with a whole one wins: 25 hours give 25
    // / 24 = 1, "1 day ago", and 90 minutes give "1 hour ago".
    if (const long long days = duration_cast<hours>(elapsed).count() / 24; days >= 1)
        return unit(days, "day");
    if (const long long hoursAgo = duration_cast<hours>(elapsed).count(); hoursAgo >= 1)
        return unit(hoursAgo, "hour");
    if (const long long minutesAgo = duration_cast<minutes>(elapsed).count(); minutesAgo >= 1)
        return unit(minutesAgo, "minute");
    // Also the answer when `then` lies after `now`, as a negative span reaches 1 in no unit.
    return QStringLiteral("Just now");
}

QString stockDateText(const DateTime &dateTime)
{
    const DateTime::Fields fields = dateTime.fields();
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(fields.day)
        .arg(fields.month)
        .arg(fields.year)
        .arg(fields.hour)
        .arg(fields.minute, 2, 10, QLatin1Char('0'));
}

QString clientsLabel(int clients)
{
    // Zero takes the plural too.
    return clients == 1 ? QStringLiteral("Client") : QStringLiteral("Clients");
}

} // namespace oz
