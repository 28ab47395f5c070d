#pragma once
// Sales and purchase documents, payments on account, quotes and purchase orders, and the net
// open balance of every contact.
#include "accounting/src/providers/accounting_scope.h"

#include <toolkit/state/family.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>

#include <vector>

namespace oz::accounting {

// true: the sales documents; false: the purchase documents.
inline const tk::Family<bool, tk::StreamProvider<std::vector<TradeDocument>>> documentsProvider{
    [](tk::Ref ref, const bool &sales) {
        return liveBooks<std::vector<TradeDocument>>(ref, {"trade_documents"},
                                                     [sales](Books &books) { return books.documents().list(sales); });
    },
    {.name = "documentsProvider"}};

inline const tk::Family<QString, tk::StreamProvider<DocumentBundle>> documentProvider{
    [](tk::Ref ref, const QString &id) {
        return liveBooks<DocumentBundle>(
            ref, {"trade_documents", "document_lines", "payments", "payment_allocations", "credit_allocations", "contacts"},
            [id](Books &books) { return books.documents().load(id); });
    },
    {.name = "documentProvider", .autoDispose = true}};

inline const tk::StreamProvider<std::vector<OnAccountPayment>> onAccountProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<OnAccountPayment>>(ref, {"payments", "payment_allocations"},
                                                        [](Books &books) { return books.payments().onAccount(std::nullopt); });
    },
    {.name = "onAccountProvider"}};

// Contact id to what is still open with the contact, in minor units; see contact_balances.h.
[[nodiscard]] QHash<QString, qint64> watchContactBalances(tk::Ref ref);
inline const tk::Provider<QHash<QString, qint64>> contactBalancesProvider{&watchContactBalances,
                                                                          {.name = "contactBalancesProvider"}};

inline const tk::StreamProvider<std::vector<Quote>> quotesProvider{
    [](tk::Ref ref) { return liveBooks<std::vector<Quote>>(ref, {"quotes"}, [](Books &books) { return books.quotes().list(); }); },
    {.name = "quotesProvider"}};

inline const tk::Family<QString, tk::StreamProvider<QuoteBundle>> quoteProvider{
    [](tk::Ref ref, const QString &id) {
        return liveBooks<QuoteBundle>(ref, {"quotes", "quote_lines", "trade_documents", "contacts"},
                                      [id](Books &books) { return books.quotes().load(id); });
    },
    {.name = "quoteProvider", .autoDispose = true}};

// Quote line id to its line tasks.
inline const tk::Family<QString, tk::StreamProvider<QHash<QString, LineTasks>>> quoteLineTasksProvider{
    [](tk::Ref ref, const QString &quoteId) {
        return liveBooks<QHash<QString, LineTasks>>(ref, {"quote_lines", "quote_line_tasks"},
                                                    [quoteId](Books &books) { return books.autoQuotes().lineTasks(quoteId); });
    },
    {.name = "quoteLineTasksProvider", .autoDispose = true}};

inline const tk::StreamProvider<std::vector<PurchaseOrder>> purchaseOrdersProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<PurchaseOrder>>(ref, {"purchase_orders"},
                                                     [](Books &books) { return books.purchasing().list(); });
    },
    {.name = "purchaseOrdersProvider"}};

inline const tk::Family<QString, tk::StreamProvider<PurchaseOrderBundle>> purchaseOrderProvider{
    [](tk::Ref ref, const QString &id) {
        return liveBooks<PurchaseOrderBundle>(ref, {"purchase_orders", "purchase_order_lines", "trade_documents", "contacts"},
                                              [id](Books &books) { return books.purchasing().load(id); });
    },
    {.name = "purchaseOrderProvider", .autoDispose = true}};

} // namespace oz::accounting
