/*
 * Carries the purchase order pages' requests to the books' purchasing service. Each coroutine
 * takes a shared_ptr to the books, which stays in its frame across every await, and moves its
 * by-value arguments on to the service. Saving alone checks its draft first.
 */
#include "accounting/src/intents/purchase_order_intents.h"

#include "accounting/src/intents/refusal.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<PurchaseOrderBundle> loadPurchaseOrder(tk::Ref ref, QString orderId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->purchasing().load(std::move(orderId));
}

QCoro::Task<> removePurchaseOrder(tk::Ref ref, QString orderId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->purchasing().deleteOrder(std::move(orderId));
}

QCoro::Task<> voidPurchaseOrder(tk::Ref ref, QString orderId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->purchasing().voidOrder(std::move(orderId));
}

QCoro::Task<QString> billPurchaseOrder(tk::Ref ref, QString orderId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->purchasing().createBill(std::move(orderId));
}

QCoro::Task<> receiveGoods(tk::Ref ref, QString orderId, ReceivedQuantities received)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->purchasing().receive(std::move(orderId), std::move(received));
}

QCoro::Task<PurchaseOrderEditorStart> loadPurchaseOrderEditor(tk::Ref ref, std::optional<QString> orderId)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    PurchaseOrderEditorStart start;
    start.defaults = co_await loadTradeEditorDefaults(ref, SystemAccountRole::defaultPurchases);
    // Without an id this is a new order: the bundle stays empty and only the defaults are filled.
    // The id is moved out here, so it must not be read again afterwards.
    if (orderId)
        start.bundle = co_await books->purchasing().load(std::move(*orderId));
    co_return start;
}

std::optional<QString> draftRefusal(const PurchaseOrderInput &order)
{
    if (order.contactId.isEmpty())
        return QStringLiteral("Choose a supplier.");
    if (order.lines.empty())
        return QStringLiteral("Add at least one line.");
    return std::nullopt;
}

QCoro::Task<QString> savePurchaseOrder(tk::Ref ref, PurchaseOrderInput order)
{
    // Runs before the books are read, so a draft with no supplier or no lines never reaches the
    // service. Inside a coroutine the exception surfaces where the returned task is awaited, not
    // at the call.
    throwIfRefused(draftRefusal(order));
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_return co_await books->purchasing().save(std::move(order));
}

} // namespace oz::accounting
