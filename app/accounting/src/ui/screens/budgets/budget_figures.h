#pragma once
// What the budgets page makes of the rows of budget against actual: the four key figures of the
// whole year, each row's variance cells and the net profit of the footer. Pure functions; the
// page puts them on screen.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/ui/kit/ac_cell.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_table_footer.h"

#include <vector>

namespace oz::accounting {

// Revenue and expenses to date against their budgets, the profit and the number of accounts
// budgeted; before the rows load there are none, which reads as nothing budgeted.
[[nodiscard]] std::vector<AcKpi> budgetKpis(const std::vector<BudgetVsActualRow> &rows, const QString &budgetName, const Money &money);

// "+12%" or "-4%" in green from 0 up, red below; a green dash for a budget of 0.
[[nodiscard]] AcCell budgetVarianceCell(const BudgetVsActualRow &row);

// How much of the budget is used, as a bar: green for income, else red over budget, amber
// near it, blue below; no bar for a budget of 0.
[[nodiscard]] AcCell budgetUsedCell(const BudgetVsActualRow &row);

// "Net profit": income less the other accounts, budgeted and actual, and the difference.
[[nodiscard]] AcTableFooter budgetFooter(const std::vector<BudgetVsActualRow> &rows, const Money &money);

} // namespace oz::accounting
