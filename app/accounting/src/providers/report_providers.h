#pragma once
// The reports of the books: balances, statements, comparisons, ageing, stock and projects.
#include "accounting/src/data/date_span.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/provider_keys.h"

#include <toolkit/state/family.h>
#include <toolkit/state/stream_provider.h>

#include <QDate>
#include <QHash>

#include <vector>

namespace oz::accounting {

// The tables every ledger report reads.
[[nodiscard]] ChangeSet ledgerTables();
// The ledger tables and `more`.
[[nodiscard]] ChangeSet ledgerTablesAnd(std::initializer_list<QString> more);

// Account id to its balance on its natural side (debit less credit for assets and expenses,
// credit less debit for the others); 0 for an account with no movement.
[[nodiscard]] tk::Stream<QHash<QString, qint64>> watchAccountBalances(tk::Ref ref);
inline const tk::StreamProvider<QHash<QString, qint64>> accountBalancesProvider{&watchAccountBalances,
                                                                                {.name = "accountBalancesProvider"}};

inline const tk::Family<AccountSpanKey, tk::StreamProvider<AccountLedger>> accountLedgerProvider{
    [](tk::Ref ref, const AccountSpanKey &key) {
        return liveBooks<AccountLedger>(ref, ledgerTablesAnd({"contacts"}),
                                        [key](Books &books) { return books.reports().accountLedger(key.accountId, key.span); });
    },
    {.name = "accountLedgerProvider", .autoDispose = true}};

inline const tk::Family<QDate, tk::StreamProvider<TrialBalance>> trialBalanceProvider{
    [](tk::Ref ref, const QDate &asOf) {
        return liveBooks<TrialBalance>(ref, ledgerTablesAnd({"settings"}),
                                       [asOf](Books &books) { return books.reports().trialBalance(asOf); });
    },
    {.name = "trialBalanceProvider", .autoDispose = true}};

inline const tk::Family<QDate, tk::StreamProvider<BalanceSheet>> balanceSheetProvider{
    [](tk::Ref ref, const QDate &asOf) {
        return liveBooks<BalanceSheet>(ref, ledgerTablesAnd({"settings"}),
                                       [asOf](Books &books) { return books.reports().balanceSheet(asOf); });
    },
    {.name = "balanceSheetProvider", .autoDispose = true}};

inline const tk::Family<ProfitAndLossKey, tk::StreamProvider<ProfitAndLoss>> profitAndLossProvider{
    [](tk::Ref ref, const ProfitAndLossKey &key) {
        return liveBooks<ProfitAndLoss>(ref, ledgerTables(),
                                        [key](Books &books) { return books.reports().profitAndLoss(key.span, key.compare); });
    },
    {.name = "profitAndLossProvider", .autoDispose = true}};

inline const tk::Family<DateSpan, tk::StreamProvider<CashFlowStatement>> cashFlowProvider{
    [](tk::Ref ref, const DateSpan &span) {
        return liveBooks<CashFlowStatement>(ref, ledgerTables(), [span](Books &books) { return books.reports().cashFlow(span); });
    },
    {.name = "cashFlowProvider", .autoDispose = true}};

inline const tk::StreamProvider<std::vector<CashForecastWeek>> cashForecastProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<CashForecastWeek>>(ref, ledgerTablesAnd({"trade_documents"}),
                                                        [](Books &books) { return books.reports().cashForecast(); });
    },
    {.name = "cashForecastProvider", .autoDispose = true}};

// Six months ending with the one that was current when the provider was built.
[[nodiscard]] tk::Stream<std::vector<MonthlyTotals>> watchMonthlyTrend(tk::Ref ref);
inline const tk::StreamProvider<std::vector<MonthlyTotals>> monthlyTrendProvider{
    &watchMonthlyTrend, {.name = "monthlyTrendProvider", .autoDispose = true}};

inline const tk::Family<MonthlyComparisonKey, tk::StreamProvider<MonthlyComparison>> monthlyComparisonProvider{
    [](tk::Ref ref, const MonthlyComparisonKey &key) {
        return liveBooks<MonthlyComparison>(ref, ledgerTablesAnd({"settings"}), [key](Books &books) {
            return books.reports().monthlyComparison(key.projectsOnly, key.fiscalYear);
        });
    },
    {.name = "monthlyComparisonProvider", .autoDispose = true}};

inline const tk::Family<YearlyComparisonKey, tk::StreamProvider<YearlyComparison>> yearlyComparisonProvider{
    [](tk::Ref ref, const YearlyComparisonKey &key) {
        return liveBooks<YearlyComparison>(ref, ledgerTablesAnd({"settings"}), [key](Books &books) {
            return books.reports().yearlyComparison(key.projectsOnly, key.samePeriod);
        });
    },
    {.name = "yearlyComparisonProvider", .autoDispose = true}};

inline const tk::Family<ExpensePerSalesKey, tk::StreamProvider<ExpensePerSales>> expensePerSalesProvider{
    [](tk::Ref ref, const ExpensePerSalesKey &key) {
        return liveBooks<ExpensePerSales>(ref, ledgerTables(), [key](Books &books) {
            return books.reports().expensePerSales(DayKeyRange{.start = key.start, .end = key.end}.span(), key.projectsOnly);
        });
    },
    {.name = "expensePerSalesProvider", .autoDispose = true}};

inline const tk::Family<AgedKey, tk::StreamProvider<std::vector<AgedRow>>> agedProvider{
    [](tk::Ref ref, const AgedKey &key) {
        return liveBooks<std::vector<AgedRow>>(
            ref, {"trade_documents", "payments", "payment_allocations", "credit_allocations", "contacts"},
            [key](Books &books) { return books.reports().aged(key.receivables, key.asOf); });
    },
    {.name = "agedProvider", .autoDispose = true}};

inline const tk::StreamProvider<qint64> inventoryLedgerBalanceProvider{
    [](tk::Ref ref) {
        return liveBooks<qint64>(ref, ledgerTables(), [](Books &books) { return books.reports().inventoryLedgerBalance(); });
    },
    {.name = "inventoryLedgerBalanceProvider", .autoDispose = true}};

inline const tk::StreamProvider<std::vector<StockValuationRow>> stockValuationProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<StockValuationRow>>(ref, {"products", "stock_movements"},
                                                         [](Books &books) { return books.reports().stockValuation(); });
    },
    {.name = "stockValuationProvider", .autoDispose = true}};

// Project id to its financials over all time.
inline const tk::StreamProvider<KeyedValues<ProjectFinancials>> projectFinancialsProvider{
    [](tk::Ref ref) {
        return liveBooks<KeyedValues<ProjectFinancials>>(ref, ledgerTablesAnd({"projects"}),
                                                         [](Books &books) { return books.reports().projectFinancials(); });
    },
    {.name = "projectFinancialsProvider"}};

inline const tk::Family<DayKeyRange, tk::StreamProvider<KeyedValues<ProjectFinancials>>> projectFinancialsForProvider{
    [](tk::Ref ref, const DayKeyRange &range) {
        return liveBooks<KeyedValues<ProjectFinancials>>(
            ref, ledgerTablesAnd({"projects"}), [range](Books &books) { return books.reports().projectFinancials(range.span()); });
    },
    {.name = "projectFinancialsForProvider", .autoDispose = true}};

inline const tk::Family<QString, tk::StreamProvider<std::vector<ProjectLedgerRow>>> projectLedgerProvider{
    [](tk::Ref ref, const QString &projectId) {
        return liveBooks<std::vector<ProjectLedgerRow>>(ref, ledgerTables(),
                                                        [projectId](Books &books) { return books.reports().projectLedger(projectId); });
    },
    {.name = "projectLedgerProvider", .autoDispose = true}};

// The project's costs by account.
inline const tk::Family<QString, tk::StreamProvider<std::vector<AccountAmount>>> projectBreakdownProvider{
    [](tk::Ref ref, const QString &projectId) {
        return liveBooks<std::vector<AccountAmount>>(
            ref, ledgerTables(), [projectId](Books &books) { return books.reports().projectCostBreakdown(projectId); });
    },
    {.name = "projectBreakdownProvider", .autoDispose = true}};

} // namespace oz::accounting
