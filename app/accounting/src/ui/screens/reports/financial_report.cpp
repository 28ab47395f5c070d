/*
 * Holds the fixed catalogue of reports and answers questions about a report from its enum value.
 * The catalogue is a table in enum order, so reportInfo finds an entry by position, without
 * searching. The three predicates compare enum values directly and do not read the table, so a new
 * report has to be considered in the enum, the table and each predicate.
 */
#include "accounting/src/ui/screens/reports/financial_report.h"

namespace oz::accounting {

const std::array<FinancialReportInfo, 11> &financialReports()
{
    // Each group title is written once, so the reports of a group carry identical text. These come
    // before the table because its entries copy them.
    static const QString projectSales = QStringLiteral("Project sales");
    static const QString statements = QStringLiteral("Financial statements");
    static const QString receivables = QStringLiteral("Receivables & payables");
    static const QString inventory = QStringLiteral("Inventory & projects");
    // Built on the first call and kept until the program ends, so references to entries stay
    // valid. The order has to follow the enum, and the size its length: too few entries would
    // still compile and leave empty ones at the end.
    static const std::array<FinancialReportInfo, 11> reports{{
        {FinancialReport::yearlyComparison, QStringLiteral("yearlyComparison"), QStringLiteral("Project sales: year on year"),
         QStringLiteral("Sales, costs and net earned on projects, compared year by year"), AcIcon::chart, projectSales},
        {FinancialReport::monthlyComparison, QStringLiteral("monthlyComparison"), QStringLiteral("Project sales: month on month"),
         QStringLiteral("Monthly sales, costs and net on projects, against the month before and a year earlier"), AcIcon::calendar,
         projectSales},
        {FinancialReport::expensePerSales, QStringLiteral("expensePerSales"), QStringLiteral("Project sales: expense per amount sold"),
         QStringLiteral("What every 1,000 of project sales costs, by expense, month and project"), AcIcon::sliders, projectSales},
        {FinancialReport::profitAndLoss, QStringLiteral("profitAndLoss"), QStringLiteral("Profit and loss"),
         QStringLiteral("Income, costs and profit for a period, against the prior period"), AcIcon::receipt, statements},
        {FinancialReport::balanceSheet, QStringLiteral("balanceSheet"), QStringLiteral("Balance sheet"),
         QStringLiteral("Assets, liabilities and equity at a date"), AcIcon::building, statements},
        {FinancialReport::cashFlow, QStringLiteral("cashFlow"), QStringLiteral("Cash flow statement"),
         QStringLiteral("Operating, investing and financing cash flows (direct method)"), AcIcon::wallet, statements},
        {FinancialReport::trialBalance, QStringLiteral("trialBalance"), QStringLiteral("Trial balance"),
         QStringLiteral("Debit and credit balance of every account \u2013 the ledger's self-check"), AcIcon::check, statements},
        {FinancialReport::agedReceivables, QStringLiteral("agedReceivables"), QStringLiteral("Aged receivables"),
         QStringLiteral("Customer balances by age band"), AcIcon::users, receivables},
        {FinancialReport::agedPayables, QStringLiteral("agedPayables"), QStringLiteral("Aged payables"),
         QStringLiteral("Supplier balances by age band"), AcIcon::storefront, receivables},
        {FinancialReport::stockValuation, QStringLiteral("stockValuation"), QStringLiteral("Inventory valuation"),
         QStringLiteral("Stock on hand at average cost, reconciled to the ledger"), AcIcon::package, inventory},
        {FinancialReport::projects, QStringLiteral("projects"), QStringLiteral("Project profitability"),
         QStringLiteral("Revenue, cost and margin by project"), AcIcon::layers, inventory},
    }};
    return reports;
}

const FinancialReportInfo &reportInfo(FinancialReport report)
{
    // balanceSheet has the value 4 and so gets the fifth entry; `at` throws for a value past the
    // table.
    return financialReports().at(std::size_t(report));
}

// The same three reports that carry the "Project sales" group in the table.
bool isProjectSales(FinancialReport report)
{
    return report == FinancialReport::yearlyComparison || report == FinancialReport::monthlyComparison
           || report == FinancialReport::expensePerSales;
}

// expensePerSales counts here and as project sales; the yearly and monthly comparisons do not use
// a span.
bool usesSpan(FinancialReport report)
{
    return report == FinancialReport::profitAndLoss || report == FinancialReport::cashFlow || report == FinancialReport::expensePerSales;
}

// No report is in both this list and that of usesSpan. The two comparisons, stockValuation and
// projects are in neither.
bool usesAsOf(FinancialReport report)
{
    return report == FinancialReport::balanceSheet || report == FinancialReport::trialBalance
           || report == FinancialReport::agedReceivables || report == FinancialReport::agedPayables;
}

} // namespace oz::accounting
