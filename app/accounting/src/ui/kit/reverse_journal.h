#pragma once
// Reversing a posted manual journal: asks first, then has the server post the mirror-image
// entry. True only when the entry was reversed; a refusal has been shown as a toast.
#include "accounting/src/data/schema/journal_entry.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QCoro::Task<bool> reverseJournal(QWidget *context, tk::Ref ref, JournalEntry entry);

} // namespace oz::accounting
