#pragma once
// The net open amount of every contact met in the payments on account or in an open document,
// in minor units. Each side keeps its own sign: on the sales side open invoices count up and
// unallocated money received counts down (what the customer still owes us); on the purchase
// side open bills count up and unallocated money paid counts down (what we still owe the
// supplier). Credit notes and supplier credits count against their side. A contact met on both
// sides gets the sales side less the purchase side, so that its balance says who owes whom.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/services/payment_service.h"

#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

[[nodiscard]] QHash<QString, qint64> contactBalances(const std::vector<OnAccountPayment> &onAccount,
                                                     const std::vector<TradeDocument> &sales,
                                                     const std::vector<TradeDocument> &purchases);

} // namespace oz::accounting
