#pragma once
// The export of a tax period's supporting transactions: named "tax-", the span's first and last
// day keys, and holding every transaction of the period under its header row, days in the
// book's day format, directions by name and amounts as plain editable numbers.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <QString>

#include <vector>

namespace oz::accounting {

// "tax-20260101-20260331"; the export adds ".csv".
[[nodiscard]] QString taxTransactionsCsvName(const DateSpan &span);

[[nodiscard]] std::vector<AcCsvRow> taxTransactionsCsvRows(const std::vector<TaxTransaction> &transactions, const Money &money);

} // namespace oz::accounting
