#pragma once
// The root page of the Purchase orders section: every order of the books under four figures,
// with tabs by where the order stands, a search over number, supplier and reference, the
// export of what is listed and the button that raises a new order. A row opens the order; its
// menu is built from the order loaded afresh when it opens.
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_rules.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcPageHeader;
class AcSearchField;
class Lookups;
struct PurchaseOrderCellValues;

class PurchaseOrdersScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit PurchaseOrdersScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~PurchaseOrdersScreen() override;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcTable<PurchaseOrder> *table() const { return m_table; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    [[nodiscard]] AcAsync *body() const { return m_async; }
    [[nodiscard]] const PurchaseOrdersFilter &filter() const { return m_filter; }
    // The title of the empty state on show: none while rows are listed.
    [[nodiscard]] std::optional<QString> emptyTitle() const;
    // What "Export" writes: the header and the listed orders in the books' order.
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const;

    void setTab(PurchaseOrderTab tab);
    void setQuery(const QString &text);

private:
    void render();
    // The tab or the search changed: only the rows change, read from what the last render kept.
    void refilter();
    [[nodiscard]] std::vector<QWidget *> headerActions();
    [[nodiscard]] QWidget *emptyStates();
    [[nodiscard]] const std::vector<PurchaseOrder> &orders() const;

    tk::Ref m_ref;
    PurchaseOrdersFilter m_filter;
    std::unique_ptr<Lookups> m_lookups;
    std::shared_ptr<PurchaseOrderCellValues> m_values;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcTabs<PurchaseOrderTab> *m_tabs = nullptr;
    AcSearchField *m_search = nullptr;
    AcAsync *m_async = nullptr;
    AcTable<PurchaseOrder> *m_table = nullptr;
    QWidget *m_noOrders = nullptr;
    QWidget *m_noMatches = nullptr;
};

} // namespace oz::accounting
