#pragma once
// The journal, budgets, tax returns, the audit trail and the company logo.
#include "accounting/src/data/date_span.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/provider_keys.h"

#include <toolkit/state/family.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>

#include <optional>
#include <vector>

namespace oz::accounting {

// The journal, recent entries first, each with its total; read through the two below.
inline const tk::StreamProvider<std::vector<RecentEntry>> journalRowsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<RecentEntry>>(ref, {"journal_entries"},
                                                   [](Books &books) { return books.ledger().recentEntries(); });
    },
    {.name = "journalRowsProvider"}};

// The entries alone, loading and failing as the journal rows do.
[[nodiscard]] tk::AsyncValue<std::vector<JournalEntry>> watchJournalEntries(tk::Ref ref);
inline const tk::Provider<tk::AsyncValue<std::vector<JournalEntry>>> journalEntriesProvider{&watchJournalEntries,
                                                                                            {.name = "journalEntriesProvider"}};

// Entry id to its total; empty until the journal has loaded.
[[nodiscard]] QHash<QString, qint64> watchJournalTotals(tk::Ref ref);
inline const tk::Provider<QHash<QString, qint64>> journalTotalsProvider{&watchJournalTotals, {.name = "journalTotalsProvider"}};

inline const tk::Family<QString, tk::StreamProvider<std::vector<JournalLine>>> journalLinesProvider{
    [](tk::Ref ref, const QString &entryId) {
        return liveBooks<std::vector<JournalLine>>(ref, {"journal_lines"},
                                                   [entryId](Books &books) { return books.ledger().linesOf(entryId); });
    },
    {.name = "journalLinesProvider", .autoDispose = true}};

// The counts of the month that was current when the provider was built; it keeps that month
// while the scope lives, even across a month boundary.
[[nodiscard]] tk::Stream<EntryCounts> watchEntryCounts(tk::Ref ref);
inline const tk::StreamProvider<EntryCounts> entryCountsProvider{&watchEntryCounts, {.name = "entryCountsProvider"}};

inline const tk::StreamProvider<std::vector<Budget>> budgetsProvider{
    [](tk::Ref ref) { return liveBooks<std::vector<Budget>>(ref, {"budgets"}, [](Books &books) { return books.budgets().list(); }); },
    {.name = "budgetsProvider"}};

// Account id to its monthly amounts.
inline const tk::Family<QString, tk::StreamProvider<BudgetAmounts>> budgetAmountsProvider{
    [](tk::Ref ref, const QString &budgetId) {
        return liveBooks<BudgetAmounts>(ref, {"budget_lines"},
                                        [budgetId](Books &books) { return books.budgets().amounts(budgetId); });
    },
    {.name = "budgetAmountsProvider", .autoDispose = true}};

inline const tk::Family<BudgetPeriodKey, tk::StreamProvider<std::vector<BudgetVsActualRow>>> budgetVsActualProvider{
    [](tk::Ref ref, const BudgetPeriodKey &key) {
        return liveBooks<std::vector<BudgetVsActualRow>>(
            ref, {"journal_entries", "journal_lines", "accounts", "budget_lines", "budgets", "settings"},
            [key](Books &books) { return books.budgets().versusActual(key.budgetId, key.firstMonth, key.lastMonth); });
    },
    {.name = "budgetVsActualProvider", .autoDispose = true}};

inline const tk::StreamProvider<std::vector<TaxPeriod>> taxPeriodsProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<TaxPeriod>>(ref, {"tax_returns", "settings", "journal_entries"},
                                                 [](Books &books) { return books.tax().periods(); });
    },
    {.name = "taxPeriodsProvider", .autoDispose = true}};

// A prepared tax return and the transactions behind it.
struct TaxReturnView {
    VatReturnResult result;
    std::vector<TaxTransaction> transactions;
};

// Prepares the return first and then loads its transactions; both must succeed.
[[nodiscard]] tk::Stream<TaxReturnView> watchTaxReturn(tk::Ref ref, const DateSpan &span);
inline const tk::Family<DateSpan, tk::StreamProvider<TaxReturnView>> taxReturnProvider{
    &watchTaxReturn, {.name = "taxReturnProvider", .autoDispose = true}};

// The audit trail and the logo load on the same tables as their services' own watches, but
// through live() so that a failed reload is not silent either.
inline const tk::StreamProvider<std::vector<AuditEvent>> auditProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<AuditEvent>>(ref, {"audit_events"}, [](Books &books) { return books.audit().list(); });
    },
    {.name = "auditProvider"}};

inline const tk::StreamProvider<std::optional<CompanyLogo>> companyLogoProvider{
    [](tk::Ref ref) {
        return liveBooks<std::optional<CompanyLogo>>(ref, {"company_logo"},
                                                     [](Books &books) { return books.settings().logo(); });
    },
    {.name = "companyLogoProvider"}};

} // namespace oz::accounting
