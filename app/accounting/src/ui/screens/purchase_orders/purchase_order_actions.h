#pragma once
// What can be done to one purchase order, from the list's row menu and from the order's page:
// delete it, void it, or have the server make its draft bill, which then opens for review.
// Each asks first where it must and runs its one server call through runGuarded; each ends
// quietly once `context` is gone. The list's row menu offers them with the order loaded afresh.
//
//   if (co_await tk::guarded(this, deleteOrder(this, m_ref, bundle.order)))
//       stack->popIfTop(this);
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/kit/ac_row_action.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

class QWidget;

namespace oz::accounting {

inline const QString kDeleteOrderAction = QStringLiteral("Delete order…");
inline const QString kVoidOrderAction = QStringLiteral("Void order…");
inline const QString kCreateBillAction = QStringLiteral("Create bill");

// Orders brought over from the previous accounting product carry this prefix in their id.
inline const QString kImportedOrderPrefix = QStringLiteral("sage-");

// Asks "Delete PO-0001?"; true when the order was deleted.
QCoro::Task<bool> deleteOrder(QWidget *context, tk::Ref ref, PurchaseOrder order);
// Asks "Void PO-0001?"; the order stays on record, marked void.
QCoro::Task<> voidOrder(QWidget *context, tk::Ref ref, PurchaseOrder order);
// An imported order asks first, as it may have been invoiced before; then the new draft bill opens.
QCoro::Task<> createBill(QWidget *context, tk::Ref ref, PurchaseOrder order);

// The row menu of `order`: "Open" first; a void order gets nothing more and asks the server
// nothing. Otherwise the order is loaded and the menu offers what its state allows; a failed
// load is told in a toast and leaves "Open" alone, and a page gone meanwhile gets no menu.
[[nodiscard]] QCoro::Task<std::vector<AcRowAction>> purchaseOrderActions(QWidget *context, tk::Ref ref, PurchaseOrder order);

} // namespace oz::accounting
