#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>

#include <memory>

namespace oz::accounting {
namespace {

QCoro::Task<> deleteOrderCall(std::shared_ptr<Books> books, QString id)
{
    co_await books->purchasing().deleteOrder(std::move(id));
}

QCoro::Task<> voidOrderCall(std::shared_ptr<Books> books, QString id)
{
    co_await books->purchasing().voidOrder(std::move(id));
}

QCoro::Task<> createBillCall(std::shared_ptr<Books> books, QString id, std::shared_ptr<QString> billId)
{
    *billId = co_await books->purchasing().createBill(std::move(id));
}

} // namespace

QCoro::Task<bool> deleteOrder(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    tk::Future<bool> asked = confirmAc(context, {.title = QStringLiteral("Delete ") + order.number + QStringLiteral("?"),
                                                 .message = QStringLiteral("This order will be removed permanently."),
                                                 .confirmLabel = QStringLiteral("Delete"),
                                                 .destructive = true});
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return false;
    QCoro::Task<> deleting = deleteOrderCall(ref.read(booksProvider), order.id);
    QCoro::Task<bool> run = runGuarded(context, std::move(deleting), order.number + QStringLiteral(" deleted"));
    co_return co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> voidOrder(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    tk::Future<bool> asked =
        confirmAc(context, {.title = QStringLiteral("Void ") + order.number + QStringLiteral("?"),
                            .message = QStringLiteral("The order stays on record, marked void, and can no longer be received or billed."),
                            .confirmLabel = QStringLiteral("Void order"),
                            .destructive = true});
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return;
    QCoro::Task<> voiding = voidOrderCall(ref.read(booksProvider), order.id);
    QCoro::Task<bool> run = runGuarded(context, std::move(voiding), order.number + QStringLiteral(" voided"));
    (void)co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> createBill(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    if (order.id.startsWith(kImportedOrderPrefix)) {
        tk::Future<bool> asked = confirmAc(
            context, {.title = QStringLiteral("Bill an order imported from Sage?"),
                      .message = order.number +
                                 QStringLiteral(" came from Sage, where it may already have been invoiced. Purchases billed in Sage "
                                                "are already in the ledger through the imported journals, so only create a bill "
                                                "if this order was never billed there."),
                      .confirmLabel = QStringLiteral("Create bill")});
        if (!co_await tk::guarded(context, std::move(asked)))
            co_return;
    }
    auto billId = std::make_shared<QString>();
    QCoro::Task<> billing = createBillCall(ref.read(booksProvider), order.id, billId);
    QCoro::Task<bool> run = runGuarded(context, std::move(billing), QStringLiteral("Draft bill created from ") + order.number);
    if (co_await tk::guarded(context, std::move(run)) && !billId->isEmpty())
        (void)openAcLink(context, AcLink::document, *billId);
}

} // namespace oz::accounting
