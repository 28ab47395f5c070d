#include "accounting/src/providers/ledger_providers.h"

#include "accounting/src/data/dates.h"

namespace oz::accounting {
namespace {

QCoro::Task<TaxReturnView> prepareTaxReturn(Books &books, DateSpan span)
{
    auto preparing = books.tax().prepare(span);
    VatReturnResult result = co_await preparing;
    auto loading = books.tax().transactions(span);
    std::vector<TaxTransaction> transactions = co_await loading;
    co_return TaxReturnView{.result = std::move(result), .transactions = std::move(transactions)};
}

} // namespace

tk::AsyncValue<std::vector<JournalEntry>> watchJournalEntries(tk::Ref ref)
{
    const tk::AsyncValue<std::vector<RecentEntry>> &rows = ref.watch(journalRowsProvider);
    if (!rows.value())
        return rows.hasError() ? tk::AsyncValue<std::vector<JournalEntry>>::error(rows.error())
                               : tk::AsyncValue<std::vector<JournalEntry>>::loading();
    std::vector<JournalEntry> entries;
    entries.reserve(rows.value()->size());
    for (const RecentEntry &row : *rows.value())
        entries.push_back(row.first);
    auto value = tk::AsyncValue<std::vector<JournalEntry>>::data(std::move(entries));
    if (rows.hasError())
        return value.failed(rows.error());
    return rows.isLoading() ? value.reloading() : value;
}

QHash<QString, qint64> watchJournalTotals(tk::Ref ref)
{
    QHash<QString, qint64> totals;
    if (const std::vector<RecentEntry> *rows = ref.watch(journalRowsProvider).value()) {
        for (const auto &[entry, total] : *rows)
            totals.insert(entry.id, total);
    }
    return totals;
}

tk::Stream<EntryCounts> watchEntryCounts(tk::Ref ref)
{
    const QDate today = oz::accounting::today();
    const QDate monthStart(today.year(), today.month(), 1);
    return liveBooks<EntryCounts>(std::move(ref), {"journal_entries"},
                                  [monthStart](Books &books) { return books.ledger().entryCounts(monthStart); });
}

tk::Stream<TaxReturnView> watchTaxReturn(tk::Ref ref, const DateSpan &span)
{
    return liveBooks<TaxReturnView>(std::move(ref), {"journal_entries", "journal_lines", "accounts", "tax_codes", "tax_returns"},
                                    [span](Books &books) { return prepareTaxReturn(books, span); });
}

} // namespace oz::accounting
