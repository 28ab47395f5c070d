#pragma once
// The body of "Project sales: year on year": the picked year's key figures against the year
// before, the chart of every year, the table of years newest first and, for project figures,
// the projects of the picked year. A click on a year in the chart or the table picks it; the
// pick is kept by its first day, so it survives a switch of the tabs while that year is there.
#include "accounting/src/ui/screens/reports/report_builder.h"

namespace oz::accounting {

[[nodiscard]] ReportBody yearlyComparisonReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
