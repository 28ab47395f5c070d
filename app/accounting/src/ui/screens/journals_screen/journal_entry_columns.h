#pragma once
// The seven columns of the journal entries table. The amounts come from the page's current
// totals and money through `values`, which the page refreshes before it repaints.
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_column.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace oz::accounting {

struct JournalEntryCellValues {
    Money money{QStringLiteral("AED"), 2};
    QHash<QString, qint64> totals; // entry id to its total
};

[[nodiscard]] std::vector<AcColumn<JournalEntry>> journalEntryColumns(std::shared_ptr<const JournalEntryCellValues> values);

} // namespace oz::accounting
