/*
 * Sets up the purchase orders list on top of TradeListOf. The constructor hands over the texts,
 * the table, the create button and the tabs, then calls followList once they are in place. The
 * overrides supply derived data: passing narrows the records to a filter, showFigures turns the
 * unfiltered records into the figure cards, and exportRows writes out the table's rows. Tabs and
 * cards meet in one piece of state, the filter's tab field, which a tapped card changes through
 * setTab.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_screen.h"

#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <QPointer>

namespace oz::accounting {
namespace {

std::vector<AcTabItem<PurchaseOrderTab>> purchaseOrderTabs()
{
    std::vector<AcTabItem<PurchaseOrderTab>> tabs;
    // The order here is the order of the tabs on the page. A value added to PurchaseOrderTab gets
    // no tab until it is listed here too.
    for (const PurchaseOrderTab tab : {PurchaseOrderTab::all, PurchaseOrderTab::awaiting, PurchaseOrderTab::late,
                                       PurchaseOrderTab::received, PurchaseOrderTab::unbilled, PurchaseOrderTab::voided})
        tabs.push_back({tab, label(tab)});
    return tabs;
}

// Builds the four cards from figures already worked out. The callback comes in by reference but is
// copied into the tap handlers, because they run long after this call has returned.
std::vector<AcKpi> purchaseOrderKpis(const PurchaseOrderFigures &figures, const Money &money, bool loading,
                                     const std::function<void(PurchaseOrderTab)> &show)
{
    // Tone and note follow the counts. With late at 0 the second card shows 0, the reassuring note
    // and the positive tone; with late at 2 it shows 2, the late total followed by "past required
    // date", and the negative tone. The last card has no tap handler, as no tab lists orders by
    // month.
    std::vector<AcKpi> kpis{
        {.label = QStringLiteral("Awaiting delivery"),
         .value = money.compact(figures.awaitingTotal),
         .note = orderCountNote(figures.awaiting),
         .tone = AcTone::info,
         .onTap = [show] { show(PurchaseOrderTab::awaiting); }},
        {.label = QStringLiteral("Late"),
         .value = QString::number(figures.late),
         .note = figures.late == 0 ? QStringLiteral("Nothing past its required date")
                                   : money.compact(figures.lateTotal) + QStringLiteral(" past required date"),
         .tone = figures.late == 0 ? AcTone::positive : AcTone::negative,
         .onTap = [show] { show(PurchaseOrderTab::late); }},
        {.label = QStringLiteral("Received, not billed"),
         .value = QString::number(figures.receivedUnbilled),
         .note = money.compact(figures.receivedUnbilledTotal) + QStringLiteral(" to bill"),
         .tone = figures.receivedUnbilled == 0 ? AcTone::neutral : AcTone::warning,
         .onTap = [show] { show(PurchaseOrderTab::unbilled); }},
        {.label = QStringLiteral("Ordered this month"),
         .value = money.compact(figures.orderedThisMonthTotal),
         .note = orderCountNote(figures.orderedThisMonth)}};
    if (loading)
        tradeFiguresLoading(kpis);
    return kpis;
}

} // namespace

PurchaseOrdersScreen::PurchaseOrdersScreen(tk::Ref ref, QWidget *parent)
    : TradeListOf(std::move(ref),
                  {.name = QStringLiteral("purchaseOrdersScreen"),
                   .title = QStringLiteral("Purchase orders"),
                   .subtitle = QStringLiteral("Orders placed with suppliers, goods received and the bills they become"),
                   .searchHint = QStringLiteral("Number, supplier or reference"),
                   .icon = AcIcon::package,
                   .noneTitle = QStringLiteral("No purchase orders yet"),
                   .noneBody = QStringLiteral("Raise an order to a supplier, record the goods as they arrive, then turn it into a bill."),
                   .noneName = QStringLiteral("noPurchaseOrders"),
                   .noMatchTitle = QStringLiteral("No orders match these filters"),
                   .noMatchName = QStringLiteral("noMatchingOrders"),
                   .exportName = QStringLiteral("exportPurchaseOrders"),
                   .exportFile = QStringLiteral("purchase-orders")},
                  purchaseOrdersProvider, parent, {.sales = false, .keep = &purchaseDocumentMap})
{
    // The row menu's builder may be called after the page is gone, so it holds a QPointer, which
    // turns null when the page is destroyed. In that case it answers with no actions instead of
    // reaching through a dead page.
    QPointer<PurchaseOrdersScreen> alive(this);
    makeTable(purchaseOrderColumns(values()),
              {.onTap = onTradePage(this, [](QWidget *page, const PurchaseOrder &order) { (void)openPurchaseOrder(page, order.id); }),
               .laterActions = [alive](PurchaseOrder order) {
                   return alive ? purchaseOrderActions(alive, alive->ref(), std::move(order)) : acNoRowActions();
               },
               .dimmed = [](const PurchaseOrder &order) { return order.status == PurchaseOrderStatus::voided; },
               .noun = QStringLiteral("order")},
              QStringLiteral("purchaseOrdersTable"));
    auto *create = tradeButton(QStringLiteral("newPurchaseOrder"), QStringLiteral("New purchase order"), ButtonRole::primary, AcIcon::plus,
                               [this] { openNewPurchaseOrder(this); });
    // The tabs are bound to the same filter field that setTab writes, so the cards and the tabs
    // change one shared choice.
    layOut({create}, nullptr, {filterTabs<AcTabs<PurchaseOrderTab>>(purchaseOrderTabs(), &PurchaseOrdersFilter::tab)});
    followList();
}

// Takes the rows from the table, not from records(), so the export follows what the table holds at
// that moment.
std::vector<AcCsvRow> PurchaseOrdersScreen::exportRows() const
{
    return purchaseOrdersCsvRows(table()->rows(), values()->documents, values()->contacts, values()->money);
}

// Counts over records() and not over the filtered rows, so choosing a tab or searching leaves the
// figures as they were. Today's date goes in as well, since lateness is measured against it.
void PurchaseOrdersScreen::showFigures(bool loading)
{
    figures()->setItems(purchaseOrderKpis(purchaseOrderFigures(records(), values()->documents, values()->today), values()->money, loading,
                                          [this](PurchaseOrderTab tab) { setTab(tab); }));
}

// Starts from the full records on each call, so a wider filter brings back rows that a narrower
// one had left out.
std::vector<PurchaseOrder> PurchaseOrdersScreen::passing(const PurchaseOrdersFilter &filter) const
{
    return filteredOrders(records(), filter, values()->documents, values()->contacts, values()->today);
}

} // namespace oz::accounting
