#pragma once
// What the purchase order pages and dialogs ask of the books: load, save, delete, void and bill
// an order, and record goods received. A save has a pure refusal (PurchaseOrderDraft::validate(),
// the sentence the editor shows instead of sending), checked again by the intent, which then
// throws it as an AccountingException. Pages run the intents through runGuarded; this header
// also brings the order records they show and the order's totals (computeOrder).
#include "accounting/src/domain/editor_draft.h"
#include "accounting/src/domain/purchase_order.h"
#include "accounting/src/intents/trade_editor_intents.h"
#include "accounting/src/services/compute_order.h"
#include "accounting/src/services/purchase_order_bundle.h"
#include "accounting/src/services/purchase_order_input.h"
#include "accounting/src/services/purchasing_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<PurchaseOrderBundle> loadPurchaseOrder(tk::Ref ref, QString orderId);
[[nodiscard]] QCoro::Task<> removePurchaseOrder(tk::Ref ref, QString orderId);
// The order stays on record, marked void.
[[nodiscard]] QCoro::Task<> voidPurchaseOrder(tk::Ref ref, QString orderId);
// The draft bill's id.
[[nodiscard]] QCoro::Task<QString> billPurchaseOrder(tk::Ref ref, QString orderId);
// Only the lines whose received quantity changed are sent.
[[nodiscard]] QCoro::Task<> receiveGoods(tk::Ref ref, QString orderId, ReceivedQuantities received);

// What the editor opens with: the defaults of the default purchases account.
using PurchaseOrderEditorStart = TradeEditorStart<PurchaseOrderBundle>;
[[nodiscard]] QCoro::Task<PurchaseOrderEditorStart> loadPurchaseOrderEditor(tk::Ref ref, std::optional<QString> orderId);

// The editor's draft beside the order as it was loaded. validate(): "Choose a supplier."
// without one, then "Add at least one line." without a line.
using PurchaseOrderDraft = EditorDraft<PurchaseOrderInput>;
[[nodiscard]] std::optional<QString> draftRefusal(const PurchaseOrderInput &order);
// The saved order's id.
[[nodiscard]] QCoro::Task<QString> savePurchaseOrder(tk::Ref ref, PurchaseOrderInput order);

} // namespace oz::accounting
