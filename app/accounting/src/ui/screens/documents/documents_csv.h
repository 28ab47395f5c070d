#pragma once
// The rows of a documents list's CSV export: the header, then one row per listed document with
// its number ("Draft" without one), kind, contact, dates in the book's day format, reference,
// the four amounts as plain editable numbers and the status in words.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <QHash>

#include <vector>

namespace oz::accounting {

[[nodiscard]] std::vector<AcCsvRow> documentsCsvRows(bool sales, const std::vector<TradeDocument> &documents,
                                                     const QHash<QString, Contact> &contacts, const Money &money);

} // namespace oz::accounting
