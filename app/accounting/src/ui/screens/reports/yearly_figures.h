#pragma once
// What the yearly comparison shows of the server's years: which year is picked, its four key
// figures against the year before, the growth cells of the year table and the CSV rows. Pure
// functions of the reply; the body puts them on screen.
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_cell.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/charts/comparison_point.h"

#include <optional>
#include <vector>

namespace oz::accounting {

// Sales, expenses, net and net margin of year `selected` against the year before it.
[[nodiscard]] std::vector<AcKpi> yearlyKpis(const YearlyComparison &comparison, std::size_t selected, const Money &money);

// One chart column per year, oldest first.
[[nodiscard]] std::vector<ComparisonPoint> yearlyPoints(const YearlyComparison &comparison);

// The export: a heading row, then one row per year, oldest first; "Projects" only for project figures.
[[nodiscard]] std::vector<AcCsvRow> yearlyCsv(const YearlyComparison &comparison, bool projectFigures, const Money &money);

} // namespace oz::accounting
