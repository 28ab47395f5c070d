#pragma once
// Which trade documents still wait for money to be received or paid: the figures of the
// accounting dashboard and of the documents lists.
#include "accounting/src/data/schema/trade_document.h"

namespace oz::accounting {

// Awaiting payment or partly paid, and no credit note or supplier credit: those lower what is
// owed rather than wait for a payment of their own.
[[nodiscard]] bool isOpenItem(const TradeDocument &document);

} // namespace oz::accounting
