/*
 * Provides the journal, budgets, tax returns, audit trail and logo, as streams that reload when
 * their tables change. The journal is loaded once, by journalRowsProvider, and two plain providers
 * derive the entries and the totals from it, so both describe the same load and cost no further
 * request. A tax return is put together from two requests made in sequence. Dates and keys that a
 * loader needs are fixed when its provider is built.
 */
#include "accounting/src/providers/ledger_providers.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

namespace oz::accounting {
namespace {

// Splits the entries off the journal rows while carrying over their state, so that a screen
// showing entries alone still sees loading, errors and stale values. Watching the rows makes this
// run again at each change of their state.
tk::AsyncValue<std::vector<JournalEntry>> watchJournalEntries(tk::Ref ref)
{
    const tk::AsyncValue<std::vector<RecentEntry>> &rows = ref.watch(journalRowsProvider);
    // Without a value there is nothing to convert, so only the error or the loading state is
    // passed on. An empty journal does have a value and goes on below as an empty list.
    if (!rows.value())
        return rows.hasError() ? tk::AsyncValue<std::vector<JournalEntry>>::error(rows.error())
                               : tk::AsyncValue<std::vector<JournalEntry>>::loading();
    std::vector<JournalEntry> entries;
    entries.reserve(rows.value()->size());
    for (const RecentEntry &row : *rows.value())
        entries.push_back(row.first);
    auto value = tk::AsyncValue<std::vector<JournalEntry>>::data(std::move(entries));
    // The error is tested before loading, so rows that have both come out as failed. The entries
    // converted above stay beside the error.
    if (rows.hasError())
        return value.failed(rows.error());
    return rows.isLoading() ? value.reloading() : value;
}

QHash<QString, qint64> watchJournalTotals(tk::Ref ref)
{
    QHash<QString, qint64> totals;
    // The pointer is null until a first load succeeds. After a failed reload the rows still hold
    // their last value, so the totals stay filled rather than dropping to empty.
    if (const std::vector<RecentEntry> *rows = ref.watch(journalRowsProvider).value()) {
        for (const auto &[entry, total] : *rows)
            totals.insert(entry.id, total);
    }
    return totals;
}

tk::Stream<EntryCounts> watchEntryCounts(tk::Ref ref)
{
    // The qualified name is needed: the new variable is already in scope in its own initializer
    // and would hide the function.
    const QDate today = oz::accounting::today();
    // On 17 March this gives 1 March. The loader captures the date, so later reloads count from
    // the same day.
    const QDate monthStart(today.year(), today.month(), 1);
    return liveBooks<EntryCounts>(std::move(ref), {"journal_entries"},
                                  [monthStart](Books &books) { return books.ledger().entryCounts(monthStart); });
}

// The span is taken by value because the coroutine still needs it after its first suspension. The
// books are only referenced, which holds because this runs as a loader of their own client's
// stream.
QCoro::Task<TaxReturnView> prepareTaxReturn(Books &books, DateSpan span)
{
    auto preparing = books.tax().prepare(span);
    VatReturnResult result = co_await preparing;
    // Requested only after the return has been prepared. If prepare fails, its exception leaves
    // here and no transactions are asked for.
    auto loading = books.tax().transactions(span);
    std::vector<TaxTransaction> transactions = co_await loading;
    co_return TaxReturnView{.result = std::move(result), .transactions = std::move(transactions)};
}

tk::Stream<TaxReturnView> watchTaxReturn(tk::Ref ref, const DateSpan &span)
{
    // A return rests on entries, their lines, the accounts and the tax codes, so a change to any
    // of these prepares the whole return again, as does a change to tax_returns.
    return liveBooks<TaxReturnView>(std::move(ref), {"journal_entries", "journal_lines", "accounts", "tax_codes", "tax_returns"},
                                    [span](Books &books) { return prepareTaxReturn(books, span); });
}

} // namespace

const tk::StreamProvider<std::vector<RecentEntry>> journalRowsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<RecentEntry>>(ref, {"journal_entries"},
                                                   [](Books &books) { return books.ledger().recentEntries(); });
    },
    {.name = "journalRowsProvider"}};

const tk::Provider<tk::AsyncValue<std::vector<JournalEntry>>> journalEntriesProvider{&watchJournalEntries,
                                                                                     {.name = "journalEntriesProvider"}};

// Holds a plain map without any loading state; whoever must tell an empty journal from one still
// loading has to watch journalEntriesProvider.
const tk::Provider<QHash<QString, qint64>> journalTotalsProvider{&watchJournalTotals, {.name = "journalTotalsProvider"}};

// Loads on journal_lines alone. A change to journal_entries that leaves the lines untouched does
// not reload it.
const tk::Family<QString, tk::StreamProvider<std::vector<JournalLine>>> journalLinesProvider{
    [](tk::Ref ref, const QString &entryId) {
        return liveBooks<std::vector<JournalLine>>(ref, {"journal_lines"},
                                                   [entryId](Books &books) { return books.ledger().linesOf(entryId); });
    },
    {.name = "journalLinesProvider", .autoDispose = true}};

const tk::StreamProvider<EntryCounts> entryCountsProvider{&watchEntryCounts, {.name = "entryCountsProvider"}};

const tk::StreamProvider<std::vector<Budget>> budgetsProvider{
    [](tk::Ref ref) { return liveBooks<std::vector<Budget>>(ref, {"budgets"}, [](Books &books) { return books.budgets().list(); }); },
    {.name = "budgetsProvider"}};

const tk::Family<QString, tk::StreamProvider<BudgetAmounts>> budgetAmountsProvider{
    [](tk::Ref ref, const QString &budgetId) {
        return liveBooks<BudgetAmounts>(ref, {"budget_lines"},
                                        [budgetId](Books &books) { return books.budgets().amounts(budgetId); });
    },
    {.name = "budgetAmountsProvider", .autoDispose = true}};

// The comparison draws on both the budget and the booked journal, so the set joins the tables of
// both, with accounts and settings. The key is captured whole and its three parts are passed on at
// each load.
const tk::Family<BudgetPeriodKey, tk::StreamProvider<std::vector<BudgetVsActualRow>>> budgetVsActualProvider{
    [](tk::Ref ref, const BudgetPeriodKey &key) {
        return liveBooks<std::vector<BudgetVsActualRow>>(
            ref, {"journal_entries", "journal_lines", "accounts", "budget_lines", "budgets", "settings"},
            [key](Books &books) { return books.budgets().versusActual(key.budgetId, key.firstMonth, key.lastMonth); });
    },
    {.name = "budgetVsActualProvider", .autoDispose = true}};

// Watches journal_entries too, so the periods are loaded again after new postings and not just
// after a change to a return.
const tk::StreamProvider<std::vector<TaxPeriod>> taxPeriodsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<TaxPeriod>>(ref, {"tax_returns", "settings", "journal_entries"},
                                                 [](Books &books) { return books.tax().periods(); });
    },
    {.name = "taxPeriodsProvider", .autoDispose = true}};

const tk::Family<DateSpan, tk::StreamProvider<TaxReturnView>> taxReturnProvider{
    &watchTaxReturn, {.name = "taxReturnProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<AuditEvent>> auditProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<AuditEvent>>(ref, {"audit_events"}, [](Books &books) { return books.audit().list(); });
    },
    {.name = "auditProvider"}};

const tk::StreamProvider<std::optional<CompanyLogo>> companyLogoProvider{
    [](tk::Ref ref) {
        return liveBooks<std::optional<CompanyLogo>>(ref, {"company_logo"},
                                                     [](Books &books) { return books.settings().logo(); });
    },
    {.name = "companyLogoProvider"}};

} // namespace oz::accounting
