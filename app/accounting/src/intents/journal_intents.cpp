/*
 * Passes the journal pages' requests to the books: reading a period goes to the report service,
 * and reading, posting, amending or reversing a single entry to the ledger. Nothing is checked
 * here before the call.
 */
#include "accounting/src/intents/journal_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/services/report_service.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<JournalReportData> journalLinesOf(tk::Ref ref, DateSpan span)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->reports().journalLines(std::move(span));
}

QCoro::Task<> postManualJournal(tk::Ref ref, ManualJournalDraft draft)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // Amending is one service call, not a reversal and a posting awaited in turn here, so this
    // coroutine has no half-done state between two steps to handle.
    if (draft.amends)
        (void)co_await books->ledger().amendManual(std::move(*draft.amends), draft.date, std::move(draft.lines), std::move(draft.memo));
    else
        (void)co_await books->ledger().postManual(draft.date, std::move(draft.lines), std::move(draft.memo));
}

QCoro::Task<std::vector<JournalLine>> journalEntryLines(tk::Ref ref, QString entryId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->ledger().linesOf(std::move(entryId));
}

QCoro::Task<> reverseJournalEntry(tk::Ref ref, QString entryId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    (void)co_await books->ledger().reverseManual(std::move(entryId));
}

} // namespace oz::accounting
