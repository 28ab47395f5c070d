#pragma once
// How the report builder's choices change a JournalReportSpec: another kind, a column ticked or
// unticked, a source chip. Pure, so the builder's rules hold without a dialog.
#include "accounting/src/domain/journal_report.h"

namespace oz::accounting {

// The new kind's defaults over the same span, keeping the filters and the sort: reversed
// entries, accounts, contact, project, poster, the stored search. The manual journals audit
// always takes manual journals alone; leaving it empties the sources; other kinds keep them.
// The same kind: `spec` unchanged.
[[nodiscard]] JournalReportSpec withJournalReportKind(const JournalReportSpec &spec, JournalReportKind kind);

// `item` added to `items` when it was missing, else taken out.
template<class T>
[[nodiscard]] std::set<T> toggledJournalChoice(std::set<T> items, const T &item)
{
    if (!items.erase(item))
        items.insert(item);
    return items;
}

} // namespace oz::accounting
