/*
 * Runs the steps a user can take on one purchase order and builds the row menu that offers them.
 * Deleting and voiding follow one path: ask, stop on a no, then make the server call through
 * runGuarded with the text for success. Billing asks only for imported orders and ends by opening
 * the new document. purchaseOrderActions loads the order first and chooses the entries from that
 * bundle, so the menu follows the loaded state and not the row that was clicked.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"

#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>

#include <memory>
#include <optional>

namespace oz::accounting {
namespace {

// The list has nothing to do after a delete: the order leaves it by itself.
QCoro::Task<> dropOrderResult(QCoro::Task<bool> deleting)
{
    (void)co_await std::move(deleting);
}

} // namespace

// The ref and the order are taken by value because the coroutine outlives the call that started
// it: it is suspended while the question is open and again during the server call. A declined
// question and a failed call both come back as false, so the caller can only act on true.
QCoro::Task<bool> deleteOrder(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    tk::Future<bool> asked = confirmAc(context, {.title = QStringLiteral("Delete ") + order.number + QStringLiteral("?"),
                                                 .message = QStringLiteral("This order will be removed permanently."),
                                                 .confirmLabel = QStringLiteral("Delete"),
                                                 .destructive = true});
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return false;
    // The task is made only after the yes. A QCoro task starts running when it is created, not
    // when it is awaited, so building it before the question could send the delete without an
    // answer.
    QCoro::Task<> deleting = removePurchaseOrder(ref, order.id);
    QCoro::Task<bool> run = runGuarded(context, std::move(deleting), order.number + QStringLiteral(" deleted"));
    co_return co_await tk::guarded(context, std::move(run));
}

// Goes the same way as deleteOrder but reports nothing back: the result of the call is dropped at
// the end.
QCoro::Task<> voidOrder(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    tk::Future<bool> asked =
        confirmAc(context, {.title = QStringLiteral("Void ") + order.number + QStringLiteral("?"),
                            .message = QStringLiteral("The order stays on record, marked void, and can no longer be received or billed."),
                            .confirmLabel = QStringLiteral("Void order"),
                            .destructive = true});
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return;
    // As with deleting, this must stay below the question, since creating the task may already
    // start the call.
    QCoro::Task<> voiding = voidPurchaseOrder(ref, order.id);
    QCoro::Task<bool> run = runGuarded(context, std::move(voiding), order.number + QStringLiteral(" voided"));
    (void)co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> createBill(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    // An id such as "sage-42" leads to the question; one without the prefix goes straight to
    // billing.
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
    QCoro::Task<std::optional<QString>> run =
        runGuarded(context, billPurchaseOrder(ref, order.id), QStringLiteral("Draft bill created from ") + order.number);
    // Two checks are needed: the optional is empty when the run gave no result, and the id inside
    // it may itself be an empty string. The document page opens only for a real id.
    if (const std::optional<QString> billId = co_await tk::guarded(context, std::move(run)); billId && !billId->isEmpty())
        (void)openAcLink(context, AcLink::document, *billId);
}

QCoro::Task<std::vector<AcRowAction>> purchaseOrderActions(QWidget *context, tk::Ref ref, PurchaseOrder order)
{
    // The load below is awaited without tk::guarded, so the coroutine resumes even if the widget
    // was destroyed meanwhile. This pointer turns null in that case and is what the code after the
    // load must test.
    const QPointer<QWidget> alive(context);
    std::vector<AcRowAction> actions{{.label = trade_action::open, .icon = AcIcon::expand,
                                      .onTap = onTradePage(context, [id = order.id](QWidget *page) { (void)openPurchaseOrder(page, id); })}};
    if (order.status == PurchaseOrderStatus::voided)
        co_return actions;
    std::optional<PurchaseOrderBundle> loaded;
    std::exception_ptr failure;
    try {
        QCoro::Task<PurchaseOrderBundle> loading = loadPurchaseOrder(ref, order.id);
        loaded = co_await std::move(loading);
    } catch (...) {
        // The error is only kept here, so that success and failure both pass the test of the page
        // first; the toast needs a living widget.
        failure = std::current_exception();
    }
    if (!alive)
        co_return std::vector<AcRowAction>{};
    if (failure) {
        showAcToast(alive, acErrorMessage(failure), true);
        co_return actions;
    }
    const PurchaseOrderBundle bundle = *std::move(loaded);
    // From here on the entries use the order as just loaded; the `order` argument may be older
    // than what the server holds.
    const PurchaseOrder current = bundle.order;
    const std::optional<TradeDocument> bill = liveBillOf(bundle);
    // The page still stands once the order came; its entries run on it, never on `context`.
    QWidget *page = alive.data();
    if (bundle.editable())
        actions.push_back({.label = trade_action::edit, .icon = AcIcon::edit, .onTap = onTradePage(page, [ref, id = current.id](QWidget *on) {
                               (void)pushAcPage(on, new PurchaseOrderEditorScreen(ref, id));
                           })});
    // Offered however much has come and whether or not it was billed: received totals can be corrected later.
    if (hasItemLine(bundle))
        actions.push_back({.label = QStringLiteral("Receive goods"), .icon = AcIcon::package,
                           .onTap = onTradePage(page, [bundle](QWidget *on) { showReceiveGoods(on, bundle); })});
    // A live bill replaces both creating a bill and voiding: a billed order can be neither billed
    // again nor voided from this menu.
    if (bill)
        actions.push_back({.label = viewBillLabel(*bill), .icon = AcIcon::receipt,
                           .onTap = onTradePage(page, [id = bill->id](QWidget *on) { (void)openAcLink(on, AcLink::document, id); })});
    else {
        actions.push_back({.label = kCreateBillAction, .icon = AcIcon::receipt, .onTap = tradeStep(page, ref, current, &createBill)});
        actions.push_back({.label = kVoidOrderAction, .icon = AcIcon::block, .onTap = tradeStep(page, ref, current, &voidOrder), .destructive = true});
    }
    // The same condition as for editing, tested again so that deleting comes last in the menu.
    if (bundle.editable())
        actions.push_back({.label = kDeleteOrderAction, .icon = AcIcon::trash, .onTap = onTradePage(page, [ref, current](QWidget *on) {
                               // The tap handler is an ordinary function and cannot await, so the
                               // task is launched on the page, with its bool stripped first.
                               tk::launch(on, dropOrderResult(deleteOrder(on, ref, current)));
                           }),
                           .destructive = true});
    co_return actions;
}

} // namespace oz::accounting
