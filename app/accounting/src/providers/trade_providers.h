#pragma once
// Sales and purchase documents, payments on account, quotes and purchase orders, and the net
// open balance of every contact.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/purchase_order.h"
#include "accounting/src/domain/quote.h"
#include "accounting/src/domain/quote_bundle.h"
#include "accounting/src/services/auto_quote_service.h"
#include "accounting/src/services/payment_service.h"
#include "accounting/src/services/purchase_order_bundle.h"

#include <toolkit/state/family.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>
#include <QString>

#include <vector>

namespace oz::accounting {

// true: the sales documents; false: the purchase documents.
extern const tk::Family<bool, tk::StreamProvider<std::vector<TradeDocument>>> documentsProvider;
extern const tk::Family<QString, tk::StreamProvider<DocumentBundle>> documentProvider;
extern const tk::StreamProvider<std::vector<OnAccountPayment>> onAccountProvider;

// Contact id to what is still open with the contact, in minor units; see contact_balances.h.
extern const tk::Provider<QHash<QString, qint64>> contactBalancesProvider;

extern const tk::StreamProvider<std::vector<Quote>> quotesProvider;
extern const tk::Family<QString, tk::StreamProvider<QuoteBundle>> quoteProvider;

// Quote line id to its line tasks.
extern const tk::Family<QString, tk::StreamProvider<QHash<QString, LineTasks>>> quoteLineTasksProvider;

extern const tk::StreamProvider<std::vector<PurchaseOrder>> purchaseOrdersProvider;
extern const tk::Family<QString, tk::StreamProvider<PurchaseOrderBundle>> purchaseOrderProvider;

} // namespace oz::accounting
