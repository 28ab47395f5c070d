#pragma once
// The reports of the books: balances, statements, comparisons, ageing, stock and projects.
#include "accounting/src/data/date_span.h"
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/domain/ledger_reports.h"

#include <toolkit/state/family.h>
#include <toolkit/state/stream_provider.h>

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

// Account id to its balance on its natural side (debit less credit for assets and expenses,
// credit less debit for the others); 0 for an account with no movement.
extern const tk::StreamProvider<QHash<QString, qint64>> accountBalancesProvider;

extern const tk::Family<AccountSpanKey, tk::StreamProvider<AccountLedger>> accountLedgerProvider;
extern const tk::Family<QDate, tk::StreamProvider<TrialBalance>> trialBalanceProvider;
extern const tk::Family<QDate, tk::StreamProvider<BalanceSheet>> balanceSheetProvider;
extern const tk::Family<ProfitAndLossKey, tk::StreamProvider<ProfitAndLoss>> profitAndLossProvider;
extern const tk::Family<DateSpan, tk::StreamProvider<CashFlowStatement>> cashFlowProvider;
extern const tk::StreamProvider<std::vector<CashForecastWeek>> cashForecastProvider;

// Six months ending with the one that was current when the provider was built.
extern const tk::StreamProvider<std::vector<MonthlyTotals>> monthlyTrendProvider;

extern const tk::Family<MonthlyComparisonKey, tk::StreamProvider<MonthlyComparison>> monthlyComparisonProvider;
extern const tk::Family<YearlyComparisonKey, tk::StreamProvider<YearlyComparison>> yearlyComparisonProvider;
extern const tk::Family<ExpensePerSalesKey, tk::StreamProvider<ExpensePerSales>> expensePerSalesProvider;
extern const tk::Family<AgedKey, tk::StreamProvider<std::vector<AgedRow>>> agedProvider;
extern const tk::StreamProvider<qint64> inventoryLedgerBalanceProvider;
extern const tk::StreamProvider<std::vector<StockValuationRow>> stockValuationProvider;

// Project id to its financials over all time.
extern const tk::StreamProvider<KeyedValues<ProjectFinancials>> projectFinancialsProvider;
extern const tk::Family<DayKeyRange, tk::StreamProvider<KeyedValues<ProjectFinancials>>> projectFinancialsForProvider;
extern const tk::Family<QString, tk::StreamProvider<std::vector<ProjectLedgerRow>>> projectLedgerProvider;

// The project's costs by account.
extern const tk::Family<QString, tk::StreamProvider<std::vector<AccountAmount>>> projectBreakdownProvider;

} // namespace oz::accounting
