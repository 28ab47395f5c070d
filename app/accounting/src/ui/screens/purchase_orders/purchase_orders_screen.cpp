#include "accounting/src/ui/screens/purchase_orders/purchase_orders_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"

#include <toolkit/async/launch.h>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

const std::vector<PurchaseOrder> &noPurchaseOrders()
{
    static const std::vector<PurchaseOrder> none;
    return none;
}

std::vector<AcTabItem<PurchaseOrderTab>> purchaseOrderTabs()
{
    std::vector<AcTabItem<PurchaseOrderTab>> tabs;
    for (const PurchaseOrderTab tab : {PurchaseOrderTab::all, PurchaseOrderTab::awaiting, PurchaseOrderTab::late,
                                       PurchaseOrderTab::received, PurchaseOrderTab::unbilled, PurchaseOrderTab::voided})
        tabs.push_back({tab, label(tab)});
    return tabs;
}

std::vector<AcKpi> purchaseOrderKpis(const PurchaseOrderFigures &figures, const Money &money, bool loading,
                                     const std::function<void(PurchaseOrderTab)> &show)
{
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
        for (AcKpi &kpi : kpis) {
            kpi.value.clear();
            kpi.note.reset();
            kpi.loading = true;
            kpi.tone = AcTone::neutral;
        }
    return kpis;
}

} // namespace

PurchaseOrdersScreen::PurchaseOrdersScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(std::make_unique<Lookups>(m_ref, this, [this] { render(); })),
      m_values(std::make_shared<PurchaseOrderCellValues>())
{
    setObjectName(QStringLiteral("purchaseOrdersScreen"));
    m_header = new AcPageHeader({.title = QStringLiteral("Purchase orders"),
                                 .subtitle = QStringLiteral("Orders placed with suppliers, goods received and the bills they become"),
                                 .actions = headerActions()});
    m_figures = new AcKpiStrip;
    m_tabs = new AcTabs<PurchaseOrderTab>(purchaseOrderTabs(), [this](const PurchaseOrderTab &tab) { setTab(tab); });
    m_search = new AcSearchField(QStringLiteral("Number, supplier or reference"), 260, [this](const QString &text) { setQuery(text); });
    QPointer<PurchaseOrdersScreen> alive(this);
    m_table = new AcTable<PurchaseOrder>(purchaseOrderColumns(m_values),
                                         {.onTap = [alive](const PurchaseOrder &order) {
                                              if (alive)
                                                  (void)openPurchaseOrder(alive, order.id);
                                          },
                                          .laterActions = [alive](PurchaseOrder order) {
                                              return alive ? purchaseOrderActions(alive, alive->m_ref, std::move(order)) : acNoRowActions();
                                          },
                                          .empty = emptyStates(),
                                          .dimmed = [](const PurchaseOrder &order) { return order.status == PurchaseOrderStatus::voided; },
                                          .noun = QStringLiteral("order"),
                                          .key = [](const PurchaseOrder &order) { return order.id; }});
    m_table->setObjectName(QStringLiteral("purchaseOrdersTable"));
    m_async = new AcAsync;

    acListPage(this, {m_header, m_figures, new AcFilterBar({m_tabs}, m_search)}, m_async);

    m_tabs->setSelected(m_filter.tab);
    m_ref.watch(purchaseOrdersProvider, this, [this](const auto &) { render(); });
    m_ref.watch(documentsProvider(false), this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

PurchaseOrdersScreen::~PurchaseOrdersScreen() = default;

std::optional<QString> PurchaseOrdersScreen::emptyTitle() const
{
    if (!m_table->rows().empty())
        return std::nullopt;
    return orders().empty() ? QStringLiteral("No purchase orders yet") : QStringLiteral("No orders match these filters");
}

std::vector<AcCsvRow> PurchaseOrdersScreen::exportRows() const
{
    return purchaseOrdersCsvRows(m_table->rows(), m_values->documents, m_values->contacts, m_values->money);
}

void PurchaseOrdersScreen::setTab(PurchaseOrderTab tab)
{
    m_filter.tab = tab;
    m_tabs->setSelected(tab);
    refilter();
}

void PurchaseOrdersScreen::setQuery(const QString &text)
{
    m_filter.query = text.toLower();
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    refilter();
}

const std::vector<PurchaseOrder> &PurchaseOrdersScreen::orders() const
{
    const auto &loaded = m_ref.read(purchaseOrdersProvider);
    return loaded.value() ? *loaded.value() : noPurchaseOrders();
}

void PurchaseOrdersScreen::render()
{
    const auto &purchases = m_ref.read(documentsProvider(false));
    const std::vector<PurchaseOrder> &all = orders();
    m_values->money = m_ref.read(moneyProvider);
    m_values->contacts = m_lookups->contactMap();
    m_values->documents = purchases.value() ? purchaseDocumentMap(*purchases.value()) : PurchaseDocumentMap();
    m_values->today = today();
    const bool loading = !m_ref.read(purchaseOrdersProvider).value() || !purchases.value();
    m_figures->setItems(purchaseOrderKpis(purchaseOrderFigures(all, m_values->documents, m_values->today), m_values->money, loading,
                                          [this](PurchaseOrderTab tab) { setTab(tab); }));
    refilter();
    m_table->body()->viewport()->update(); // the contacts, the money or the bills may have changed the cells
    m_async->render(m_ref.read(purchaseOrdersProvider), [this](const auto &) { return m_table; });
}

void PurchaseOrdersScreen::refilter()
{
    const std::vector<PurchaseOrder> &all = orders();
    m_table->setRows(filteredOrders(all, m_filter, m_values->documents, m_values->contacts, m_values->today));
    m_noOrders->setVisible(all.empty());
    m_noMatches->setVisible(!all.empty());
}

std::vector<QWidget *> PurchaseOrdersScreen::headerActions()
{
    auto *exportButton = acButton(QStringLiteral("Export"), ButtonRole::secondary, [this] {
        tk::launch(this, exportCsv(this, QStringLiteral("purchase-orders"), exportRows()));
    });
    exportButton->setObjectName(QStringLiteral("exportPurchaseOrders"));
    exportButton->setKitIcon(acKitIcon(AcIcon::document));
    auto *create = acButton(QStringLiteral("New purchase order"), ButtonRole::primary, [this] { openNewPurchaseOrder(this); });
    create->setObjectName(QStringLiteral("newPurchaseOrder"));
    create->setKitIcon(acKitIcon(AcIcon::plus));
    return {exportButton, create};
}

QWidget *PurchaseOrdersScreen::emptyStates()
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    m_noOrders = new AcEmptyState(
        AcIcon::package, QStringLiteral("No purchase orders yet"),
        QStringLiteral("Raise an order to a supplier, record the goods as they arrive, then turn it into a bill."));
    m_noOrders->setObjectName(QStringLiteral("noPurchaseOrders"));
    m_noMatches = new AcEmptyState(AcIcon::package, QStringLiteral("No orders match these filters"));
    m_noMatches->setObjectName(QStringLiteral("noMatchingOrders"));
    column->addStretch(1);
    column->addWidget(m_noOrders);
    column->addWidget(m_noMatches);
    column->addStretch(1);
    return holder;
}

} // namespace oz::accounting
