#pragma once
// Which trade documents still wait for money to be received or paid, and what a set of
// documents comes to: the figures of the accounting dashboard and of the documents lists.
#include "accounting/src/data/schema/trade_document.h"

#include <QtGlobal>

#include <vector>

namespace oz::accounting {

// Awaiting payment or partly paid, and no credit note or supplier credit: those lower what is
// owed rather than wait for a payment of their own.
[[nodiscard]] bool isOpenItem(const TradeDocument &document);

// The sum of the documents' totals in minor units; 0 for none.
[[nodiscard]] qint64 documentsTotal(const std::vector<TradeDocument> &documents);

} // namespace oz::accounting
