#pragma once
// The cells every table of trade documents shares, whichever section lists them: the total with
// a credit's sign and the status pill of the document's state and due day.
//
//   .cell = [money](const TradeDocument &d) { return documentTotalCell(d, money); }
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_cell.h"

#include <QDate>

namespace oz::accounting {

// Credit notes and supplier credits shown negative.
[[nodiscard]] AcCell documentTotalCell(const TradeDocument &document, const Money &money);
[[nodiscard]] AcCell documentStatusCell(const TradeDocument &document, QDate today);

} // namespace oz::accounting
