/*
 * Pure functions that filter the loaded entries and choose the badges and captions of the journal
 * entries page; they keep no state and depend only on their arguments.
 */
#include "accounting/src/ui/screens/journals_screen/journals_rules.h"

#include "accounting/src/domain/day_text.h"

#include <array>

namespace oz::accounting {

std::vector<JournalEntry> filteredEntries(const std::vector<JournalEntry> &entries, const JournalsFilter &filter)
{
    std::vector<JournalEntry> kept;
    const QString &query = filter.query;
    for (const JournalEntry &entry : entries) {
        if (filter.manualOnly && entry.source != JournalSource::manual)
            continue;
        if (filter.source && entry.source != *filter.source)
            continue;
        // Only the entry's text is lowered here, so the query must arrive in lower case: "je-12"
        // finds "JE-120", while "JE-12" would find nothing.
        if (!query.isEmpty() && !entry.number.toLower().contains(query) && !entry.memo.toLower().contains(query))
            continue;
        kept.push_back(entry);
    }
    return kept;
}

std::vector<JournalSource> presentSources(const std::vector<JournalEntry> &entries)
{
    // One flag per source, indexed by its enum value, which yields declared order without
    // duplicates. A source declared after reversal would index past the end unless this size
    // changes too.
    std::array<bool, std::size_t(JournalSource::reversal) + 1> present{};
    for (const JournalEntry &entry : entries)
        present[std::size_t(entry.source)] = true;
    std::vector<JournalSource> sources;
    for (std::size_t index = 0; index < present.size(); ++index)
        if (present[index])
            sources.push_back(JournalSource(index));
    return sources;
}

AcBadgeLook journalEntryBadge(const JournalEntry &entry)
{
    // Tested first, so a reversal that was itself voided reads "Reversed".
    if (entry.status == EntryStatus::voided)
        return {QStringLiteral("Reversed"), AcTone::neutral};
    if (entry.reversalOfId)
        return {QStringLiteral("Reversal"), AcTone::warning};
    return {QStringLiteral("Posted"), AcTone::positive};
}

QString entriesCaption(const std::optional<EntryCounts> &counts, std::size_t loaded)
{
    // With 1000 loaded, a total of 1000 still reads "In the ledger" and 1001 gives "Latest 1000
    // listed below".
    if (!counts || qint64(loaded) >= counts->total)
        return QStringLiteral("In the ledger");
    return QStringLiteral("Latest ") + QString::number(loaded) + QStringLiteral(" listed below");
}

QString thisMonthCaption(QDate today)
{
    return QStringLiteral("Posted since ") + formatDay(QDate(today.year(), today.month(), 1));
}

} // namespace oz::accounting
