/*
 * Defines the report providers, nearly all on one pattern: a builder takes the Ref and, for a
 * family, a key, and hands liveBooks a set of table names with a loader that asks books.reports()
 * for the result. Account balances differ in that they are worked out here from two separate
 * reads. Loaders capture key values by copy, because they can run after the builder has returned
 * and its reference parameters are gone.
 */
#include "accounting/src/providers/report_providers.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <initializer_list>

namespace oz::accounting {
namespace {

// The tables every ledger report reads.
ChangeSet ledgerTables()
{
    return {QStringLiteral("journal_entries"), QStringLiteral("journal_lines"), QStringLiteral("accounts")};
}

// The ledger tables and `more`.
ChangeSet ledgerTablesAnd(std::initializer_list<QString> more)
{
    // Each call builds its own set, so a table added for one report does not reach the others.
    ChangeSet tables = ledgerTables();
    tables.insert(more);
    return tables;
}

// Puts a movement on the side where the account type normally grows, so an ordinary balance comes
// out positive. With 500 debit and 200 credit an asset gives 300, while a type other than asset or
// expense gives -300. A negative result therefore means the account stands on its unusual side,
// not that the load failed.
qint64 naturalBalance(AccountType type, const Movement &movement)
{
    const bool debitSide = type == AccountType::asset || type == AccountType::expense;
    return debitSide ? movement.debit - movement.credit : movement.credit - movement.debit;
}

// Reads the accounts first and the movements after them, then joins the two by account id. If
// either read throws, no balances are returned at all, so a caller does not get a partly filled
// map.
QCoro::Task<QHash<QString, qint64>> loadAccountBalances(Books &books)
{
    auto loadingAccounts = books.reports().accounts();
    const std::vector<Account> accounts = co_await loadingAccounts;
    auto loadingMovements = books.reports().movements();
    const KeyedValues<Movement> movements = co_await loadingMovements;
    // Indexed by id so that each account finds its movement with one hash lookup; should an id
    // occur twice, the later movement replaces the earlier one.
    QHash<QString, Movement> byAccount;
    for (const auto &[accountId, movement] : movements)
        byAccount.insert(accountId, movement);
    QHash<QString, qint64> balances;
    // Walks the accounts, not the movements, so that accounts without a movement still get an
    // entry: value() then returns a default Movement. A movement whose id belongs to no loaded
    // account is left out.
    for (const Account &account : accounts)
        balances.insert(account.id, naturalBalance(account.type, byAccount.value(account.id)));
    co_return balances;
}

tk::Stream<QHash<QString, qint64>> watchAccountBalances(tk::Ref ref)
{
    return liveBooks<QHash<QString, qint64>>(std::move(ref), ledgerTables(), &loadAccountBalances);
}

tk::Stream<std::vector<MonthlyTotals>> watchMonthlyTrend(tk::Ref ref)
{
    // The qualified name is needed: inside its own initializer the local variable already hides
    // the function of the same name.
    const QDate today = oz::accounting::today();
    // Starts from the first of the month, so that going back five months lands on a first too,
    // whatever the length of the months. On 7 March 2025 this gives 1 October 2024, and October to
    // March are six months. The date is fixed when the stream is built and captured by the loader,
    // so a later reload keeps the same start even after the month has turned.
    const QDate from = addMonths(QDate(today.year(), today.month(), 1), -5);
    return liveBooks<std::vector<MonthlyTotals>>(std::move(ref), ledgerTables(),
                                                 [from](Books &books) { return books.reports().monthlyIncomeExpense(from); });
}

} // namespace

// This provider and projectFinancialsProvider leave autoDispose unset; the others here set it.
const tk::StreamProvider<QHash<QString, qint64>> accountBalancesProvider{&watchAccountBalances, {.name = "accountBalancesProvider"}};

const tk::Family<AccountSpanKey, tk::StreamProvider<AccountLedger>> accountLedgerProvider{
    [](tk::Ref ref, const AccountSpanKey &key) {
        return liveBooks<AccountLedger>(ref, ledgerTablesAnd({"contacts"}),
                                        [key](Books &books) { return books.reports().accountLedger(key.accountId, key.span); });
    },
    {.name = "accountLedgerProvider", .autoDispose = true}};

// Keyed by the plain date, so two pages asking for the same day share one provider.
const tk::Family<QDate, tk::StreamProvider<TrialBalance>> trialBalanceProvider{
    [](tk::Ref ref, const QDate &asOf) {
        return liveBooks<TrialBalance>(ref, ledgerTablesAnd({"settings"}),
                                       [asOf](Books &books) { return books.reports().trialBalance(asOf); });
    },
    {.name = "trialBalanceProvider", .autoDispose = true}};

const tk::Family<QDate, tk::StreamProvider<BalanceSheet>> balanceSheetProvider{
    [](tk::Ref ref, const QDate &asOf) {
        return liveBooks<BalanceSheet>(ref, ledgerTablesAnd({"settings"}),
                                       [asOf](Books &books) { return books.reports().balanceSheet(asOf); });
    },
    {.name = "balanceSheetProvider", .autoDispose = true}};

const tk::Family<ProfitAndLossKey, tk::StreamProvider<ProfitAndLoss>> profitAndLossProvider{
    [](tk::Ref ref, const ProfitAndLossKey &key) {
        return liveBooks<ProfitAndLoss>(ref, ledgerTables(),
                                        [key](Books &books) { return books.reports().profitAndLoss(key.span, key.compare); });
    },
    {.name = "profitAndLossProvider", .autoDispose = true}};

const tk::Family<DateSpan, tk::StreamProvider<CashFlowStatement>> cashFlowProvider{
    [](tk::Ref ref, const DateSpan &span) {
        return liveBooks<CashFlowStatement>(ref, ledgerTables(), [span](Books &books) { return books.reports().cashFlow(span); });
    },
    {.name = "cashFlowProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<CashForecastWeek>> cashForecastProvider{
    [](tk::Ref ref) {
        // The loader passes no dates, so the weeks covered are chosen inside the report service
        // and not by the page.
        return liveBooks<std::vector<CashForecastWeek>>(ref, ledgerTablesAnd({"trade_documents"}),
                                                        [](Books &books) { return books.reports().cashForecast(); });
    },
    {.name = "cashForecastProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<MonthlyTotals>> monthlyTrendProvider{
    &watchMonthlyTrend, {.name = "monthlyTrendProvider", .autoDispose = true}};

const tk::Family<MonthlyComparisonKey, tk::StreamProvider<MonthlyComparison>> monthlyComparisonProvider{
    [](tk::Ref ref, const MonthlyComparisonKey &key) {
        // Arguments go in the opposite order to the key's fields: projectsOnly first, then the
        // year. An empty fiscalYear is passed on as it is, which leaves finding the current year
        // to the service.
        return liveBooks<MonthlyComparison>(ref, ledgerTablesAnd({"settings"}), [key](Books &books) {
            return books.reports().monthlyComparison(key.projectsOnly, key.fiscalYear);
        });
    },
    {.name = "monthlyComparisonProvider", .autoDispose = true}};

const tk::Family<YearlyComparisonKey, tk::StreamProvider<YearlyComparison>> yearlyComparisonProvider{
    [](tk::Ref ref, const YearlyComparisonKey &key) {
        return liveBooks<YearlyComparison>(ref, ledgerTablesAnd({"settings"}), [key](Books &books) {
            return books.reports().yearlyComparison(key.projectsOnly, key.samePeriod);
        });
    },
    {.name = "yearlyComparisonProvider", .autoDispose = true}};

const tk::Family<ExpensePerSalesKey, tk::StreamProvider<ExpensePerSales>> expensePerSalesProvider{
    [](tk::Ref ref, const ExpensePerSalesKey &key) {
        return liveBooks<ExpensePerSales>(ref, ledgerTables(), [key](Books &books) {
            // The key holds bare day numbers, so a DayKeyRange is built just to turn them into
            // dates: 20250101 and 20250331 become the span from 1 January to 31 March 2025.
            return books.reports().expensePerSales(DayKeyRange{.start = key.start, .end = key.end}.span(), key.projectsOnly);
        });
    },
    {.name = "expensePerSalesProvider", .autoDispose = true}};

const tk::Family<AgedKey, tk::StreamProvider<std::vector<AgedRow>>> agedProvider{
    [](tk::Ref ref, const AgedKey &key) {
        // The set is written out in full because ageing follows documents and what was paid or
        // credited against them; ledgerTables() would name none of these.
        return liveBooks<std::vector<AgedRow>>(
            ref, {"trade_documents", "payments", "payment_allocations", "credit_allocations", "contacts"},
            [key](Books &books) { return books.reports().aged(key.receivables, key.asOf); });
    },
    {.name = "agedProvider", .autoDispose = true}};

const tk::StreamProvider<qint64> inventoryLedgerBalanceProvider{
    [](tk::Ref ref) {
        // This figure follows the journal while stockValuationProvider follows products and stock
        // movements, so the two are loaded apart and one can publish before the other. A page
        // comparing them has to allow for that.
        return liveBooks<qint64>(ref, ledgerTables(), [](Books &books) { return books.reports().inventoryLedgerBalance(); });
    },
    {.name = "inventoryLedgerBalanceProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<StockValuationRow>> stockValuationProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<StockValuationRow>>(ref, {"products", "stock_movements"},
                                                         [](Books &books) { return books.reports().stockValuation(); });
    },
    {.name = "stockValuationProvider", .autoDispose = true}};

const tk::StreamProvider<KeyedValues<ProjectFinancials>> projectFinancialsProvider{
    [](tk::Ref ref) {
        // Calls projectFinancials() without a span, the overload for all time;
        // projectFinancialsForProvider calls the one that takes a span.
        return liveBooks<KeyedValues<ProjectFinancials>>(ref, ledgerTablesAnd({"projects"}),
                                                         [](Books &books) { return books.reports().projectFinancials(); });
    },
    {.name = "projectFinancialsProvider"}};

const tk::Family<DayKeyRange, tk::StreamProvider<KeyedValues<ProjectFinancials>>> projectFinancialsForProvider{
    [](tk::Ref ref, const DayKeyRange &range) {
        // The range is captured as day keys and turned into a span on every load, so equal keys
        // ask for the same dates.
        return liveBooks<KeyedValues<ProjectFinancials>>(
            ref, ledgerTablesAnd({"projects"}), [range](Books &books) { return books.reports().projectFinancials(range.span()); });
    },
    {.name = "projectFinancialsForProvider", .autoDispose = true}};

// The key is the project alone and carries no dates, so this ledger cannot be narrowed to a period
// the way projectFinancialsForProvider can.
const tk::Family<QString, tk::StreamProvider<std::vector<ProjectLedgerRow>>> projectLedgerProvider{
    [](tk::Ref ref, const QString &projectId) {
        return liveBooks<std::vector<ProjectLedgerRow>>(ref, ledgerTables(),
                                                        [projectId](Books &books) { return books.reports().projectLedger(projectId); });
    },
    {.name = "projectLedgerProvider", .autoDispose = true}};

const tk::Family<QString, tk::StreamProvider<std::vector<AccountAmount>>> projectBreakdownProvider{
    [](tk::Ref ref, const QString &projectId) {
        return liveBooks<std::vector<AccountAmount>>(
            ref, ledgerTables(), [projectId](Books &books) { return books.reports().projectCostBreakdown(projectId); });
    },
    {.name = "projectBreakdownProvider", .autoDispose = true}};

} // namespace oz::accounting
