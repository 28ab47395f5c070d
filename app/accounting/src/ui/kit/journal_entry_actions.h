#pragma once
// What may be done with a journal entry or one line of a ledger, the same wherever it is
// listed. Any entry opens and can be cloned into a new manual journal, straight or reversed; a
// posted manual journal that is no reversal can also be edited and reversed. A ledger line that
// a document made opens that document, any other its entry.
//
//   .actions = [this](const LedgerRow &row) { return ledgerRowActions(this, m_ref, row); },
//   .onTap = [this](const LedgerRow &row) { openLedgerRow(this, row); },
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/domain/ledger_reports.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_row_action.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <vector>

class QWidget;

namespace oz::accounting {

// A manual journal, posted, and not itself a reversal: the one kind that is edited or reversed.
[[nodiscard]] bool isAmendableEntry(const JournalEntry &entry);
// A line an invoice, credit note, bill, supplier credit, expense or receipt made, naming it.
[[nodiscard]] bool isDocumentRow(const LedgerRow &row);

// Open, Edit, Clone, Clone reversed and Reverse, the second and last for amendable entries only.
[[nodiscard]] std::vector<AcRowAction> journalEntryActions(QWidget *context, tk::Ref ref, const JournalEntry &entry);
// The row's open actions, then its entry's actions but Open when the entry is among the recent
// ones loaded.
[[nodiscard]] std::vector<AcRowAction> ledgerRowActions(QWidget *context, tk::Ref ref, const LedgerRow &row);
void openLedgerRow(QWidget *context, const LedgerRow &row);

// Loads the entry's lines and pushes the page made of them over `context`; a failure to load is
// shown as a toast and opens nothing.
QCoro::Task<> openWithLines(QWidget *context, tk::Ref ref, JournalEntry entry, AcJournalPage page);

} // namespace oz::accounting
