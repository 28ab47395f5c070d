#pragma once
// The words a printed document is headed with, the same on its page on screen and in its PDF:
// the regime's invoice or credit-note title, else the kind's own name.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/book_settings.h"

#include <QString>

namespace oz::accounting {

// "Tax Invoice", "Credit Note", "Bill", "Supplier credit", "Expense" or "Receipt" (not yet in
// capitals: the page upper-cases it).
[[nodiscard]] QString documentHeading(const TradeDocument &document, const BookSettings &settings);

} // namespace oz::accounting
