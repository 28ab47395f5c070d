#pragma once
// The four financial statements of the report page, from the server's figures: profit and loss
// (with gross, operating and net profit), the balance sheet (with its totals, net assets and a
// warning when net assets and equity differ), the cash flow statement and the trial balance.
// Each statement's lines and CSV rows are pure functions of the reply; the builders put them
// into a body, or the loading state while the reply is not there.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/ac_table_footer.h"
#include "accounting/src/ui/screens/reports/report_builder.h"
#include "accounting/src/ui/screens/reports/statement_line.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

struct StatementContent {
    std::vector<StatementLine> lines;
    QStringList headings;
};

[[nodiscard]] StatementContent profitAndLossStatement(const ProfitAndLoss &report);
[[nodiscard]] StatementContent balanceSheetStatement(const BalanceSheet &report);
[[nodiscard]] StatementContent cashFlowStatement(const CashFlowStatement &report);
// "Net assets and equity differ by AED 0.01."; none when they agree.
[[nodiscard]] std::optional<QString> balanceSheetDifference(const BalanceSheet &report, const Money &money);
[[nodiscard]] std::vector<AcCsvRow> trialBalanceCsv(const TrialBalance &report, const Money &money);
// "Total", "Balanced" in green or "Out of balance" in red, and the two totals.
[[nodiscard]] AcTableFooter trialBalanceFooter(const TrialBalance &report, const Money &money);

[[nodiscard]] ReportBody profitAndLossReport(const ReportBuildInputs &inputs);
[[nodiscard]] ReportBody balanceSheetReport(const ReportBuildInputs &inputs);
[[nodiscard]] ReportBody cashFlowReport(const ReportBuildInputs &inputs);
[[nodiscard]] ReportBody trialBalanceReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
