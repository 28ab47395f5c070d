/*
 * Builds the column descriptions for a table of journal entries, pairing in each column a function
 * that makes the cell with one that gives its sort key. The two are kept apart so that rows sort
 * by dates, numbers or plain text and not by what the cell displays. All columns but Amount read
 * only the entry they are handed; Amount looks its figure up in the shared values each time it is
 * called.
 */
#include "accounting/src/ui/screens/journals_screen/journal_entry_columns.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/ui/screens/journals_screen/journals_rules.h"

namespace oz::accounting {

std::vector<AcColumn<JournalEntry>> journalEntryColumns(std::shared_ptr<const JournalEntryCellValues> values)
{
    using Column = AcColumn<JournalEntry>;
    std::vector<Column> columns;
    columns.push_back({.label = QStringLiteral("Date"),
                       .cell = [](const JournalEntry &e) { return AcCell::text(formatDay(e.date.date())); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return e.date.date(); }});
    columns.push_back({.label = QStringLiteral("Entry"),
                       .cell = [](const JournalEntry &e) { return AcCell::link(e.number).bolder(); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return e.number; }});
    columns.push_back({.label = QStringLiteral("Narration"),
                       .flex = 6,
                       .cell = [](const JournalEntry &e) { return AcCell::text(e.memo); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return e.memo.toLower(); }});
    // Both functions hold the shared pointer, not a copy of the totals, so columns built once show
    // whatever the values hold at the next paint and keep them alive meanwhile.
    columns.push_back({.label = QStringLiteral("Amount"),
                       .numeric = true,
                       .cell = [values](const JournalEntry &e) {
                           // An absent total and a total of 0 differ here: the first gives an
                           // empty muted cell, the second an amount. The sort key makes no such
                           // difference and takes 0 for both, so an entry without a total sorts
                           // between -500 and 500.
                           const auto total = values->totals.constFind(e.id);
                           if (total == values->totals.constEnd())
                               return AcCell{.kind = AcCellKind::muted};
                           return AcCell{.kind = AcCellKind::amount, .content = values->money.plain(*total)};
                       },
                       .sortKey = [values](const JournalEntry &e) -> AcSortKey { return values->totals.value(e.id, 0); }});
    columns.push_back({.label = QStringLiteral("Source"),
                       .cell = [](const JournalEntry &e) { return AcCell::muted(label(e.source)); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return label(e.source); }});
    columns.push_back({.label = QStringLiteral("By"),
                       .width = 56,
                       .cell = [](const JournalEntry &e) { return AcCell::person(e.createdBy.value_or(QString())); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return e.createdBy.value_or(QString()); }});
    // Sorting follows the numeric order of the status values, not the wording of the badge.
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [](const JournalEntry &e) { return AcCell::badge(journalEntryBadge(e)); },
                       .sortKey = [](const JournalEntry &e) -> AcSortKey { return qint64(e.status); }});
    return columns;
}

} // namespace oz::accounting
