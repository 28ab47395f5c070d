#pragma once
// The journal, budgets, tax returns, the audit trail and the company logo.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/audit_event.h"
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/domain/company_logo.h"
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/services/budget_service.h"
#include "accounting/src/services/ledger_service.h"
#include "accounting/src/services/tax_service.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/family.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The journal, recent entries first, each with its total; read through the two below.
extern const tk::StreamProvider<std::vector<RecentEntry>> journalRowsProvider;

// The entries alone, loading and failing as the journal rows do.
extern const tk::Provider<tk::AsyncValue<std::vector<JournalEntry>>> journalEntriesProvider;

// Entry id to its total; empty until the journal has loaded.
extern const tk::Provider<QHash<QString, qint64>> journalTotalsProvider;

extern const tk::Family<QString, tk::StreamProvider<std::vector<JournalLine>>> journalLinesProvider;

// The counts of the month that was current when the provider was built; it keeps that month
// while the scope lives, even across a month boundary.
extern const tk::StreamProvider<EntryCounts> entryCountsProvider;

extern const tk::StreamProvider<std::vector<Budget>> budgetsProvider;

// Account id to its monthly amounts.
extern const tk::Family<QString, tk::StreamProvider<BudgetAmounts>> budgetAmountsProvider;

extern const tk::Family<BudgetPeriodKey, tk::StreamProvider<std::vector<BudgetVsActualRow>>> budgetVsActualProvider;

extern const tk::StreamProvider<std::vector<TaxPeriod>> taxPeriodsProvider;

// A prepared tax return and the transactions behind it.
struct TaxReturnView {
    VatReturnResult result;
    std::vector<TaxTransaction> transactions;
};

// Prepares the return first and then loads its transactions; both must succeed.
extern const tk::Family<DateSpan, tk::StreamProvider<TaxReturnView>> taxReturnProvider;

// The audit trail and the logo load on the same tables as their services' own watches, but
// through live() so that a failed reload is not silent either.
extern const tk::StreamProvider<std::vector<AuditEvent>> auditProvider;
extern const tk::StreamProvider<std::optional<CompanyLogo>> companyLogoProvider;

} // namespace oz::accounting
