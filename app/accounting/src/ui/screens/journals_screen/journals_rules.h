#pragma once
// What the journal entries page makes of the recent entries, without a widget: the entries that
// pass the manual tab, the source and the search, the sources present for the drop-down, each
// entry's status pill and the captions of the counters.
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/intents/journal_intents.h"
#include "accounting/src/ui/kit/ac_badge.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct JournalsFilter {
    std::optional<JournalSource> source; // none: every source
    bool manualOnly = false;
    QString query; // lower case, untrimmed; empty matches every entry

    friend bool operator==(const JournalsFilter &, const JournalsFilter &) = default;
};

// The entries of the tab and the source whose number or narration holds the query, in the
// server's order.
[[nodiscard]] std::vector<JournalEntry> filteredEntries(const std::vector<JournalEntry> &entries, const JournalsFilter &filter);

// The sources that occur among `entries`, in their declared order.
[[nodiscard]] std::vector<JournalSource> presentSources(const std::vector<JournalEntry> &entries);

// "Reversed" neutral for a voided entry, else "Reversal" warning for one that cancels another,
// else "Posted" positive.
[[nodiscard]] AcBadgeLook journalEntryBadge(const JournalEntry &entry);

// "In the ledger" unless the counts came and the server holds more entries than were loaded:
// then "Latest 1000 listed below".
[[nodiscard]] QString entriesCaption(const std::optional<EntryCounts> &counts, std::size_t loaded);
// "Posted since " and the first day of `today`'s month.
[[nodiscard]] QString thisMonthCaption(QDate today);

} // namespace oz::accounting
