/*
 * Loads the trade lists and single records through liveBooks, and combines three of the lists into
 * contact balances. List providers stay without autoDispose, while those keyed by a record's id
 * set it.
 */
#include "accounting/src/providers/trade_providers.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/contact_balances.h"
#include "accounting/src/services/books.h"

#include <optional>

namespace oz::accounting {
namespace {

// A provider still loading (or failed before its first value) counts as empty.
template<class T>
const std::vector<T> &valueOrEmpty(const tk::AsyncValue<std::vector<T>> &value)
{
    // Static because the function returns a reference: a local or temporary vector would be gone
    // before the caller read it.
    static const std::vector<T> empty;
    return value.value() ? *value.value() : empty;
}

// Watches all three lists on every run, so a new value in any of them recomputes the map. A list
// still loading adds nothing, so early results can be partial: with payments loaded but no
// documents, only the payments count.
QHash<QString, qint64> watchContactBalances(tk::Ref ref)
{
    // Sales come before purchases. Both lists have the same type, so swapping them would still
    // compile.
    return contactBalances(valueOrEmpty(ref.watch(onAccountProvider)), valueOrEmpty(ref.watch(documentsProvider(true))),
                           valueOrEmpty(ref.watch(documentsProvider(false))));
}

} // namespace

const tk::Family<bool, tk::StreamProvider<std::vector<TradeDocument>>> documentsProvider{
    [](tk::Ref ref, const bool &sales) {
        return liveBooks<std::vector<TradeDocument>>(ref, {"trade_documents"},
                                                     [sales](Books &books) { return books.documents().list(sales); });
    },
    {.name = "documentsProvider"}};

const tk::Family<QString, tk::StreamProvider<DocumentBundle>> documentProvider{
    [](tk::Ref ref, const QString &id) {
        // Payments and allocations are named beside the document's own tables, since they can
        // change while the document's row stays as it was.
        return liveBooks<DocumentBundle>(
            ref, {"trade_documents", "document_lines", "payments", "payment_allocations", "credit_allocations", "contacts"},
            [id](Books &books) { return books.documents().load(id); });
    },
    {.name = "documentProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<OnAccountPayment>> onAccountProvider{
    [](tk::Ref ref) {
        // No contact is given, because contactBalancesProvider needs the payments of all contacts
        // in one list.
        return liveBooks<std::vector<OnAccountPayment>>(ref, {"payments", "payment_allocations"},
                                                        [](Books &books) { return books.payments().onAccount(std::nullopt); });
    },
    {.name = "onAccountProvider"}};

const tk::Provider<QHash<QString, qint64>> contactBalancesProvider{&watchContactBalances, {.name = "contactBalancesProvider"}};

const tk::StreamProvider<std::vector<Quote>> quotesProvider{
    [](tk::Ref ref) { return liveBooks<std::vector<Quote>>(ref, {"quotes"}, [](Books &books) { return books.quotes().list(); }); },
    {.name = "quotesProvider"}};

const tk::Family<QString, tk::StreamProvider<QuoteBundle>> quoteProvider{
    [](tk::Ref ref, const QString &id) {
        // Names more tables than quotesProvider, as the bundle holds more than the quote's own
        // row.
        return liveBooks<QuoteBundle>(ref, {"quotes", "quote_lines", "trade_documents", "contacts"},
                                      [id](Books &books) { return books.quotes().load(id); });
    },
    {.name = "quoteProvider", .autoDispose = true}};

const tk::Family<QString, tk::StreamProvider<QHash<QString, LineTasks>>> quoteLineTasksProvider{
    [](tk::Ref ref, const QString &quoteId) {
        // The key is the quote's id although the resulting map is keyed by line id, so one load
        // serves all lines of a quote.
        return liveBooks<QHash<QString, LineTasks>>(ref, {"quote_lines", "quote_line_tasks"},
                                                    [quoteId](Books &books) { return books.autoQuotes().lineTasks(quoteId); });
    },
    {.name = "quoteLineTasksProvider", .autoDispose = true}};

const tk::StreamProvider<std::vector<PurchaseOrder>> purchaseOrdersProvider{
    [](tk::Ref ref) {
        return liveBooks<std::vector<PurchaseOrder>>(ref, {"purchase_orders"},
                                                     [](Books &books) { return books.purchasing().list(); });
    },
    {.name = "purchaseOrdersProvider"}};

const tk::Family<QString, tk::StreamProvider<PurchaseOrderBundle>> purchaseOrderProvider{
    [](tk::Ref ref, const QString &id) {
        // The id is copied into the loader, which can outlive the reference given to the builder.
        return liveBooks<PurchaseOrderBundle>(ref, {"purchase_orders", "purchase_order_lines", "trade_documents", "contacts"},
                                              [id](Books &books) { return books.purchasing().load(id); });
    },
    {.name = "purchaseOrderProvider", .autoDispose = true}};

} // namespace oz::accounting
