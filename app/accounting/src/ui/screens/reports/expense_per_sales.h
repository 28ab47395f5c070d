#pragma once
// The figures of the expense report, out of a fixed amount of sales ("per"): the key figures,
// the months as points of the cost ratio chart, the no-sales message and the CSV. The server
// sends the totals; every ratio here is guarded by positive sales, so nothing divides by zero.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/charts/ratio_point.h"

#include <QString>

#include <vector>

namespace oz::accounting {

// The report's amounts against `per` minor units of sales, named by `perLabel` ("AED 1,000").
struct ExpenseScale {
    qint64 per = 0;
    QString perLabel;
};

[[nodiscard]] qint64 expenseTotal(const ExpensePerSales &report);
// `value` with one decimal: "40.0".
[[nodiscard]] QString expenseOneDecimal(double value);

// Sales, expenses, cost of sales and other expenses per `per`, and what was kept or lost.
[[nodiscard]] std::vector<AcKpi> expenseKpis(const ExpensePerSales &report, const ExpenseScale &scale, const Money &money);
// One point a month; months without sales have no ratios. Across years the first month and
// each January carry the year: "Jul '24", "Jan '25".
[[nodiscard]] std::vector<RatioPoint> expenseMonthPoints(const std::vector<MonthSales> &months, qint64 per, const DateSpan &span);
// Why there is nothing to measure, and what to pick instead.
[[nodiscard]] QString expenseNoSalesMessage(const ExpensePerSales &report, bool projectFigures, const Money &money);
// The accounts and a last row of sales; the per and share cells stay empty where there are no
// sales or no expenses.
[[nodiscard]] std::vector<AcCsvRow> expenseCsv(const ExpensePerSales &report, const ExpenseScale &scale, const Money &money);

} // namespace oz::accounting
