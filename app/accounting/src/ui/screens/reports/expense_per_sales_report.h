#pragma once
// The report "Project sales: expense per amount sold": the key figures, where each amount of
// sales goes, the months against break-even, the expense accounts and, for project figures,
// the projects against the average; an empty state when the period had no sales.
#include "accounting/src/ui/screens/reports/report_builder.h"

namespace oz::accounting {

[[nodiscard]] ReportBody expensePerSalesReport(const ReportBuildInputs &inputs);

} // namespace oz::accounting
