#pragma once
// The root page of the Purchase orders section: every order of the books under four figures,
// with tabs by where the order stands, a search over number, supplier and reference, the
// export of what is listed and the button that raises a new order. A row opens the order; its
// menu is built from the order loaded afresh when it opens. The page's frame is TradeList's.
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"
#include "accounting/src/ui/screens/trade/trade_list.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace oz::accounting {

class PurchaseOrdersScreen final : public TradeListOf<PurchaseOrder, PurchaseDocumentMap>
{
    Q_OBJECT

public:
    explicit PurchaseOrdersScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] const PurchaseOrdersFilter &filter() const { return m_filter; }
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override;

    void setTab(PurchaseOrderTab tab);

private:
    void showFigures(bool loading) override;
    void refilter() override;

    PurchaseOrdersFilter m_filter;
    AcTabs<PurchaseOrderTab> *m_tabs = nullptr;
};

} // namespace oz::accounting
