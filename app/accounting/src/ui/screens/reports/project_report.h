#pragma once
// The body of the project profitability report: one row per accounting project over all dates
// with its customers, revenue, cost of sales, overheads, profit and margin, the most profitable
// first, totals under them (no total margin), and a click on a project opening its page. The
// export has the same projects without customers and without totals.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_table_footer.h"
#include "accounting/src/ui/screens/reports/report_builder.h"

#include <vector>

namespace oz::accounting {

// The projects of the figures, the highest profit first.
[[nodiscard]] std::vector<ProjectFinancials> projectReportRows(const KeyedValues<ProjectFinancials> &financials);
// The titles, then one row per project: code, name, the four amounts and the margin ("" without one).
[[nodiscard]] std::vector<AcCsvRow> projectReportCsv(const std::vector<ProjectFinancials> &rows, const Money &money);
[[nodiscard]] AcTableFooter projectReportFooter(const std::vector<ProjectFinancials> &rows, const Money &money);

[[nodiscard]] ReportBody projectsReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
