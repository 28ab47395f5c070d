/*
 * Maps each kind of report to the function that builds its body and export rows. The lookup builds
 * nothing itself: the caller gets a callable and runs it with the inputs of the current build.
 */
#include "accounting/src/ui/screens/reports/aged_report.h"
#include "accounting/src/ui/screens/reports/expense_per_sales_report.h"
#include "accounting/src/ui/screens/reports/financial_statements.h"
#include "accounting/src/ui/screens/reports/monthly_report.h"
#include "accounting/src/ui/screens/reports/project_report.h"
#include "accounting/src/ui/screens/reports/report_builder.h"
#include "accounting/src/ui/screens/reports/stock_report.h"
#include "accounting/src/ui/screens/reports/yearly_report.h"

#include <QWidget>

namespace oz::accounting {

ReportBuilder reportBuilderFor(FinancialReport report)
{
    switch (report) {
    case FinancialReport::yearlyComparison:
        return yearlyComparisonReport;
    case FinancialReport::monthlyComparison:
        return monthlyComparisonReport;
    case FinancialReport::profitAndLoss:
        return profitAndLossReport;
    case FinancialReport::balanceSheet:
        return balanceSheetReport;
    case FinancialReport::cashFlow:
        return cashFlowReport;
    case FinancialReport::trialBalance:
        return trialBalanceReport;
    case FinancialReport::agedReceivables:
        return agedReceivablesReport;
    case FinancialReport::agedPayables:
        return agedPayablesReport;
    case FinancialReport::stockValuation:
        return stockValuationReport;
    case FinancialReport::expensePerSales:
        return expensePerSalesReport;
    case FinancialReport::projects:
        return projectsReport;
    // This branch also catches values later added to the enum: without a case above they compile
    // and open the empty frame. The widget is created inside the lambda, so each build gets a
    // fresh one to hand over.
    default:
        // Reports whose bodies are still to be built open an empty frame with nothing to export.
        return [](const ReportBuildInputs &) { return ReportBody{.body = new QWidget, .rows = std::nullopt}; };
    }
}

} // namespace oz::accounting
