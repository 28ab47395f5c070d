#pragma once
// What the journal pages ask of the books: the journal lines of a period, which the journal
// report builds its rows from, the lines of one entry a page is made of, and posting, amending
// or reversing a manual entry. Each is one coroutine
// on the scope's books that a page runs inside its guarded call. The header brings the records
// the journal views show (the lines of an entry being posted, the counts of the entries).
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/services/ledger_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The lines of `span` with the accounts' openings at its start, fetched once (never watched).
[[nodiscard]] QCoro::Task<JournalReportData> journalLinesOf(tk::Ref ref, DateSpan span);

// A manual entry as its page holds it; `amends` names the posted entry it corrects.
struct ManualJournalDraft {
    QDate date;
    std::vector<JournalLineDraft> lines;
    QString memo;
    std::optional<QString> amends;

    friend bool operator==(const ManualJournalDraft &, const ManualJournalDraft &) = default;
};

// Posts the entry, or reverses the amended one and posts this in its place.
[[nodiscard]] QCoro::Task<> postManualJournal(tk::Ref ref, ManualJournalDraft draft);

// The entry's lines, fetched once for the page about to open (never watched).
[[nodiscard]] QCoro::Task<std::vector<JournalLine>> journalEntryLines(tk::Ref ref, QString entryId);
// Posts the manual entry's mirror image on its date.
[[nodiscard]] QCoro::Task<> reverseJournalEntry(tk::Ref ref, QString entryId);

} // namespace oz::accounting
