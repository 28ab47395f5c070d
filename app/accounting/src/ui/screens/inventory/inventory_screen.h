#pragma once
// The root page of the Inventory section: the item master (stock items, services and non-stock
// items) with what is on hand of each stock item and its value at weighted average cost, the
// stock movements of every item, and the warehouses. Four figures sum the item list; the items
// tab filters by kind, low stock or archive and searches SKU, name and barcode, and keeps both
// while the other tabs are shown. The page only reads the books' live lists and opens the
// item, warehouse and materials dialogs and an item's page; it writes nothing itself.
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/inventory/inventory_rules.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>

class QStackedLayout;

namespace oz::accounting {

class AcKpiStrip;
class AcMenuButton;
class AcSearchField;
class MovementsTable;
class WarehousesTable;

class InventoryScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] const InventoryState &state() const { return m_state; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcTable<ItemRow> *itemsTable() const { return m_items; }
    // Null until their tab was first shown.
    [[nodiscard]] MovementsTable *movementsTable() const { return m_movements; }
    [[nodiscard]] WarehousesTable *warehousesTable() const { return m_warehouses; }
    [[nodiscard]] QWidget *filterBar() const { return m_filterBar; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    [[nodiscard]] RoleButton *addButton() const { return m_add; }
    [[nodiscard]] AcMenuButton *materialsButton() const { return m_materials; }

    void setTab(InventoryTab tab);
    void setFilter(ItemFilter filter);
    void setSearch(const QString &text);

private:
    // The books' lists changed: the figures, then the tab.
    void booksChanged();
    // The tab, the filter or the search changed: the figures stay as they are.
    void render();
    void addPressed();
    [[nodiscard]] AcTable<ItemRow> *makeItemsTable();

    tk::Ref m_ref;
    Lookups m_lookups;
    InventoryState m_state;
    // What the items' cells read that is not in a row, and what is on hand, as the books last said.
    std::shared_ptr<Money> m_money;
    InventoryOnHand m_onHand;
    // What the figures strip shows.
    std::optional<InventoryFigures> m_shownFigures;
    std::optional<Money> m_shownMoney;
    AcMenuButton *m_materials = nullptr;
    RoleButton *m_add = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcPivotTabs<InventoryTab> *m_tabs = nullptr;
    AcTabs<ItemFilter> *m_filterTabs = nullptr;
    AcSearchField *m_search = nullptr;
    QWidget *m_filterBar = nullptr;
    QStackedLayout *m_stack = nullptr;
    AcTable<ItemRow> *m_items = nullptr;
    MovementsTable *m_movements = nullptr;
    WarehousesTable *m_warehouses = nullptr;
};

} // namespace oz::accounting
