#pragma once
// The page of one purchase order: its header with the status and the controls the order's
// state allows, a warning while late goods are awaited, the lines with what has arrived, the
// notes and totals, and the column of facts. It shows the live bundle, so a receive, a bill or
// a change made elsewhere redraws it; a delete made here closes it.
//
//   openPurchaseOrder(this, order.id);
#include "accounting/src/ui/screens/trade/trade_view.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QString>
#include <QWidget>

#include <any>
#include <vector>

namespace oz::accounting {

struct PurchaseOrderBundle;

class PurchaseOrderViewScreen final : public TradeViewOf<PurchaseOrderBundle>
{
    Q_OBJECT
public:
    PurchaseOrderViewScreen(tk::Ref ref, QString orderId, QWidget *parent = nullptr);

    [[nodiscard]] const QString &orderId() const { return documentId(); }

private:
    [[nodiscard]] QWidget *bodyFor(const PurchaseOrderBundle &bundle) override;
    [[nodiscard]] std::vector<QWidget *> controlsFor(const PurchaseOrderBundle &bundle);
    void edit();
};

// Pushes the page of order `id` over `context`, inside the module `context` is shown in.
tk::Future<std::any> openPurchaseOrder(const QWidget *context, const QString &id);

} // namespace oz::accounting
