#pragma once
// What the monthly comparison shows of the server's months: the names of the picked month, its
// five key figures against the month before and the same month a year earlier, the chart's
// columns, the footer of the month table and the CSV rows. Pure functions of the reply; the
// body puts them on screen.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_table_footer.h"
#include "accounting/src/ui/kit/charts/comparison_point.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The figures of the month before month `index`: the month before it in the list, or before the
// first the comparison's month before, which may be missing.
[[nodiscard]] std::optional<PeriodTotals> monthlyBefore(const MonthlyComparison &comparison, std::size_t index);

// "March 2025", for a month running to date "March 2025 to 15 Mar".
[[nodiscard]] QString monthlyLongLabel(const MonthTotals &month);

// The five key figures of month `selected`.
[[nodiscard]] std::vector<AcKpi> monthlyKpis(const MonthlyComparison &comparison, std::size_t selected, const Money &money);

// One chart column per month, in list order.
[[nodiscard]] std::vector<ComparisonPoint> monthlyPoints(const MonthlyComparison &comparison);

// The totals under the month table: "Year" or "Year to date", the sums and the year's growth on
// the year before, a dash unless every month has its year-earlier figure.
[[nodiscard]] AcTableFooter monthlyFooter(const MonthlyComparison &comparison, bool projectFigures, const Money &money);

// The export: a heading row, then one row per month; "Projects" only for project figures.
[[nodiscard]] std::vector<AcCsvRow> monthlyCsv(const MonthlyComparison &comparison, bool projectFigures, const Money &money);

} // namespace oz::accounting
