#pragma once
// The body of "Project sales: month on month": the picked month's key figures against the month
// before and a year earlier, the chart of the fiscal year's months, the table of months with
// the year's totals and, for project figures, the projects of the picked month. A click on a
// month in the chart or the table picks it; the pick is kept by its first day, so it survives
// a switch of the tabs, and another fiscal year starts again from its last month.
#include "accounting/src/ui/screens/reports/report_builder.h"

namespace oz::accounting {

[[nodiscard]] ReportBody monthlyComparisonReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
