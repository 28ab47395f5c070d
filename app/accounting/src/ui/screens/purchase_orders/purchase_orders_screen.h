#pragma once
// The root page of the Purchase orders section: every order of the books under four figures,
// with tabs by where the order stands, a search over number, supplier and reference, the
// export of what is listed and the button that raises a new order. A row opens the order; its
// menu is built from the order loaded afresh when it opens. The page's frame is TradeList's.
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"
#include "accounting/src/ui/screens/trade/trade_list.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace oz::accounting {

class PurchaseOrdersScreen final : public TradeListOf<PurchaseOrder, PurchaseOrdersFilter, PurchaseDocumentMap>
{
    Q_OBJECT

public:
    explicit PurchaseOrdersScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override;

    void setTab(PurchaseOrderTab tab) { choose(&PurchaseOrdersFilter::tab, tab); }

private:
    void showFigures(bool loading) override;
    [[nodiscard]] std::vector<PurchaseOrder> passing(const PurchaseOrdersFilter &filter) const override;
};

} // namespace oz::accounting
