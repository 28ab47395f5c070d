#pragma once
// One line of a journal entry, posting an amount to one account; deleting the entry in a books
// file deletes its lines.
// The row of journal_lines as the books server returns it; JournalLines describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QString>

#include <optional>

namespace oz::accounting {

class JournalLines;

struct JournalLine : BooksRow<JournalLine, JournalLines> {
    QString id;
    QString entryId;
    QString accountId;
    qint64 debitMinor{};
    qint64 creditMinor{};
    std::optional<QString> description;
    std::optional<QString> contactId;
    std::optional<QString> projectId;
    std::optional<QString> taxCodeId;
    qint64 taxMinor{};
    std::optional<TaxDirection> taxDirection;
    qint64 lineOrder{};
    std::optional<QString> reconciliationId;
};

class JournalLines final : public BooksTable<JournalLines>
{
public:
    static constexpr auto kDescription = describeTable<JournalLine>(
        "journal_lines", "JournalLine",
        column("id", &JournalLine::id, primaryKey),
        column("entry_id", &JournalLine::entryId, constraint("REFERENCES journal_entries (id) ON DELETE CASCADE")),
        column("account_id", &JournalLine::accountId, constraint("REFERENCES accounts (id)")),
        column("debit_minor", &JournalLine::debitMinor, defaultsTo(0)),
        column("credit_minor", &JournalLine::creditMinor, defaultsTo(0)),
        column("description", &JournalLine::description),
        column("contact_id", &JournalLine::contactId),
        column("project_id", &JournalLine::projectId),
        column("tax_code_id", &JournalLine::taxCodeId),
        column("tax_minor", &JournalLine::taxMinor, defaultsTo(0)),
        column("tax_direction", &JournalLine::taxDirection),
        column("line_order", &JournalLine::lineOrder, defaultsTo(0)),
        column("reconciliation_id", &JournalLine::reconciliationId));
};

} // namespace oz::accounting
