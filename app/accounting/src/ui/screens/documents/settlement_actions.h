#pragma once
// What undoes one payment or credit applied to a document, from the menu of its row on the
// document's page: a credit is removed, a payment unallocated (back on account) or voided. Each
// asks first, then runs through runGuarded.
#include "accounting/src/data/enums.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/ui/kit/ac_menu.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <vector>

class QWidget;

namespace oz::accounting {

// "Remove credit", "Unallocate (keep on account)", "Void payment".
[[nodiscard]] QString settlementUndoLabel(SettlementUndo undo);

QCoro::Task<> undoSettlement(QWidget *context, tk::Ref ref, DocumentKind kind, AllocationView allocation,
                             SettlementUndo undo);
// The row menu's entries, each running undoSettlement tied to `context`.
[[nodiscard]] std::vector<AcMenuItem> settlementMenu(QWidget *context, tk::Ref ref, DocumentKind kind,
                                                     const AllocationView &allocation);

} // namespace oz::accounting
