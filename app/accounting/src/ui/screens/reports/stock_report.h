#pragma once
// The stock on hand valued at average cost, with a line that reconciles the total with the
// inventory account of the ledger: within one minor unit of rounding per row it is a green
// check, beyond that an amber warning.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/screens/reports/report_builder.h"

#include <QString>

#include <vector>

namespace oz::accounting {

// Quantity on hand times average cost, in whole minor units, halves away from zero.
[[nodiscard]] qint64 stockRowValue(const StockValuationRow &row);
// The sum of the rows' rounded values.
[[nodiscard]] qint64 stockTotal(const std::vector<StockValuationRow> &rows);

struct StockReconciliation {
    // "Inventory account balance AED 12.00 – matches", or " – difference AED 0.03 (rounding on average cost)".
    QString text;
    // Within one minor unit a row.
    bool withinRounding = true;

    friend bool operator==(const StockReconciliation &, const StockReconciliation &) = default;
};
[[nodiscard]] StockReconciliation stockReconciliation(qint64 ledgerBalance, const std::vector<StockValuationRow> &rows, const Money &money);

// "SKU", "Item", "On hand", "Unit", "Average cost", "Value", then one row per product.
[[nodiscard]] std::vector<AcCsvRow> stockCsv(const std::vector<StockValuationRow> &rows, const Money &money);

[[nodiscard]] ReportBody stockValuationReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
