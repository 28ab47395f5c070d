#pragma once
// The header of one journal entry: a dated, numbered set of journal lines, with what produced
// it and whether it still stands.
// The row of journal_entries as the books server returns it; JournalEntries describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class JournalEntries;

struct JournalEntry : BooksRow<JournalEntry, JournalEntries> {
    QString id;
    QString number;
    QDateTime date;
    QString memo;
    JournalSource source{};
    std::optional<QString> sourceId;
    EntryStatus status{};
    std::optional<QString> reversalOfId;
    std::optional<QString> createdBy;
    QDateTime createdAt;
};

class JournalEntries final : public BooksTable<JournalEntries>
{
public:
    static constexpr auto kDescription = describeTable<JournalEntry>(
        "journal_entries", "JournalEntry",
        column("id", &JournalEntry::id, primaryKey),
        column("number", &JournalEntry::number, unique),
        column("date", &JournalEntry::date, asDay),
        column("memo", &JournalEntry::memo),
        column("source", &JournalEntry::source),
        column("source_id", &JournalEntry::sourceId),
        column("status", &JournalEntry::status),
        column("reversal_of_id", &JournalEntry::reversalOfId),
        column("created_by", &JournalEntry::createdBy),
        column("created_at", &JournalEntry::createdAt, defaultsToNow));
};

} // namespace oz::accounting
