/*
 * Builds the Inventory page and redraws it from one small state: the tab, the filter and the
 * search. The setters change that state and call render, which brings the controls and the visible
 * table in line with it. Changes in the books arrive through the lookups and two watches at
 * booksChanged, which refreshes the money and the quantities, remakes the figures if they differ,
 * and then renders too. The items table is made with the page, while the movements and warehouses
 * tables are made on the first visit to their tab and kept.
 */
#include "accounting/src/ui/screens/inventory/inventory_screen.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/materials_menu.h"
#include "accounting/src/ui/screens/inventory/item_columns.h"
#include "accounting/src/ui/screens/inventory/movements_table.h"
#include "accounting/src/ui/screens/inventory/product_detail_screen.h"
#include "accounting/src/ui/screens/inventory/product_dialog.h"
#include "accounting/src/ui/screens/inventory/warehouse_dialog.h"
#include "accounting/src/ui/screens/inventory/warehouses_table.h"

#include <QListView>
#include <QPointer>
#include <QStackedLayout>

namespace oz::accounting {
namespace {

// The low figure alone can be tapped and changes its note and tone: at 0 it reads as healthy in
// the positive tone, from 1 up as a warning.
std::vector<AcKpi> inventoryKpis(const InventoryFigures &figures, const Money &money, std::function<void()> showLow)
{
    const bool low = figures.low > 0;
    return {{.label = QStringLiteral("Inventory value"),
             .value = money.compact(figures.valueMinor),
             .note = QStringLiteral("At weighted average cost")},
            {.label = QStringLiteral("Items"),
             .value = QString::number(figures.activeItems),
             .note = QString::number(figures.activeStock) + QStringLiteral(" tracked in stock")},
            {.label = QStringLiteral("Units on hand"),
             .value = formatQuantity(figures.unitsOnHand),
             .note = QStringLiteral("Across all warehouses")},
            {.label = QStringLiteral("Below reorder level"),
             .value = QString::number(figures.low),
             .note = low ? QStringLiteral("Need replenishing") : QStringLiteral("Stock levels healthy"),
             .tone = low ? AcTone::warning : AcTone::positive,
             .onTap = std::move(showLow)}};
}

} // namespace

// The parameter is moved into m_ref first, so the later initializers and the body have to use the
// member. m_money must exist before makeItemsTable runs, because the columns take a share of it.
InventoryScreen::InventoryScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { booksChanged(); }),
      m_money(std::make_shared<Money>(m_ref.read(moneyProvider)))
{
    setObjectName(QStringLiteral("inventoryScreen"));
    m_materials = materialsMenu(this);
    m_add = acButton(QStringLiteral("New item"), ButtonRole::primary, [this] { addPressed(); });
    m_add->setObjectName(QStringLiteral("inventoryAdd"));
    m_add->setKitIcon(acKitIcon(AcIcon::plus));
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Inventory"),
         .subtitle = QStringLiteral("Item master, stock on hand by warehouse and movements, valued at weighted average cost"),
         .actions = {m_materials, m_add}});
    m_figures = new AcKpiStrip;
    m_tabs = new AcPivotTabs<InventoryTab>({{InventoryTab::items, QStringLiteral("Items")},
                                            {InventoryTab::movements, QStringLiteral("Stock movements")},
                                            {InventoryTab::warehouses, QStringLiteral("Warehouses")}},
                                           [this](const InventoryTab &tab) { setTab(tab); });
    m_filterTabs = new AcTabs<ItemFilter>({{ItemFilter::all, QStringLiteral("All items")},
                                           {ItemFilter::stock, QStringLiteral("Stock")},
                                           {ItemFilter::services, QStringLiteral("Services")},
                                           {ItemFilter::low, QStringLiteral("Below reorder")},
                                           {ItemFilter::archived, QStringLiteral("Archived")}},
                                          [this](const ItemFilter &filter) { setFilter(filter); });
    m_search = new AcSearchField(QStringLiteral("SKU, name or barcode"), 260, [this](const QString &text) { setSearch(text); });
    m_filterBar = new AcFilterBar({m_filterTabs}, m_search);
    m_items = makeItemsTable();

    auto *tables = new QWidget;
    // Holds just the items table at first; render adds the other two when they are needed.
    m_stack = new QStackedLayout(tables);
    m_stack->addWidget(m_items);

    acListPage(this, {header, m_figures, m_tabs, m_filterBar}, tables);

    m_ref.watch(moneyProvider, this, [this](const auto &) { booksChanged(); });
    m_ref.watch(onHandProvider, this, [this](const auto &) { booksChanged(); });
    // The first fill. It stays last because it reaches the strip, the tabs, the filter bar, the
    // button, the stack and the table, which must be made by then.
    booksChanged();
}

void InventoryScreen::setTab(InventoryTab tab)
{
    m_state.tab = tab;
    render();
}

void InventoryScreen::setFilter(ItemFilter filter)
{
    m_state.filter = filter;
    render();
}

void InventoryScreen::setSearch(const QString &text)
{
    // Lower-cased but not trimmed: a leading space is part of what is looked for.
    m_state.search = text.toLower();
    render();
}

// The new money is assigned into the shared object instead of replacing the pointer: the items'
// columns hold that same object, and a new one would leave them formatting with the old money.
void InventoryScreen::booksChanged()
{
    *m_money = m_ref.read(moneyProvider);
    const tk::AsyncValue<DoubleMap> &loaded = m_ref.read(onHandProvider);
    // With no loaded value the map is empty, so quantities read as 0 until the provider has one.
    m_onHand = loaded.value() ? inventoryOnHandOf(*loaded.value()) : InventoryOnHand();
    // The strip remakes its cells, so only when a figure changed.
    const InventoryFigures figures = inventoryFigures(m_lookups.products(), m_onHand);
    // Both remembered values start empty, and an empty optional differs from any value, so the
    // first call fills the strip. The money is compared as well because the inventory value is
    // formatted with it, even when the figures stay equal.
    if (figures != m_shownFigures || *m_money != m_shownMoney) {
        m_shownFigures = figures;
        m_shownMoney = *m_money;
        // Sets the tab and the filter together and renders once, where setTab and setFilter would
        // render twice. The search text is left alone, so it still narrows the low items.
        m_figures->setItems(inventoryKpis(figures, *m_money, [this] {
            m_state.tab = InventoryTab::items;
            m_state.filter = ItemFilter::low;
            render();
        }));
    }
    render();
    m_items->body()->viewport()->update(); // the money may have changed the cells
}

// Works from m_state alone and may be called at any time after construction, also when nothing
// changed. It does not touch the figures, which depend on the books and not on the tab, filter or
// search.
void InventoryScreen::render()
{
    m_tabs->setSelected(m_state.tab);
    m_filterTabs->setSelected(m_state.filter);
    m_filterBar->setVisible(m_state.tab == InventoryTab::items);
    // The label has to follow the same test as addPressed, which opens the warehouse dialog on the
    // warehouses tab and the item dialog on the other two.
    m_add->setLabel(m_state.tab == InventoryTab::warehouses ? QStringLiteral("New warehouse") : QStringLiteral("New item"));

    switch (m_state.tab) {
    case InventoryTab::items:
        // Rows are worked out only while this tab is shown. A change in the books during another
        // tab is not lost, since coming back goes through render and lists from the current
        // lookups and quantities.
        m_items->setRows(listedItems(m_lookups.products(), m_onHand, m_state.filter, m_state.search));
        m_stack->setCurrentWidget(m_items);
        break;
    case InventoryTab::movements:
        // Every item's movements load only once their tab is shown.
        if (!m_movements) {
            // No product id means the movements of every item, which also gives the table its item
            // column. Adding it to the stack makes it a child of the stack's widget, which then
            // owns it.
            m_movements = new MovementsTable(m_ref, std::nullopt);
            m_stack->addWidget(m_movements);
        }
        m_stack->setCurrentWidget(m_movements);
        break;
    case InventoryTab::warehouses:
        // Made once, as with the movements: later visits only switch the stack, so the table keeps
        // what it holds.
        if (!m_warehouses) {
            m_warehouses = new WarehousesTable(m_ref);
            m_stack->addWidget(m_warehouses);
        }
        m_stack->setCurrentWidget(m_warehouses);
        break;
    }
}

void InventoryScreen::addPressed()
{
    if (m_state.tab == InventoryTab::warehouses)
        showWarehouseDialog(this, std::nullopt);
    else
        showProductDialog(this, std::nullopt);
}

AcTable<ItemRow> *InventoryScreen::makeItemsTable()
{
    // The tap handler is stored in the table and opens a page on this screen, so it checks a
    // guarded pointer first.
    QPointer<InventoryScreen> alive(this);
    auto *empty = acEmptyState(AcIcon::package, QStringLiteral("No items here"),
                                   QStringLiteral("Add stock items to track quantities and cost, or services to speed up invoicing."));
    empty->setObjectName(QStringLiteral("noItems"));
    // The columns share m_money and read it when a cell is made, so the table is built once and
    // outlives changes of money. Rows are keyed by item id, which stays the same when a row's
    // quantity or name changes.
    auto *table = new AcTable<ItemRow>(
        inventoryItemColumns(m_money),
        {.onTap =
             [alive](const ItemRow &row) {
                 if (alive)
                     (void)pushAcPage(alive, new ProductDetailScreen(alive->m_ref, row.item.id));
             },
         .empty = empty,
         .noun = QStringLiteral("item"),
         .key = [](const ItemRow &row) { return row.item.id; }});
    table->setObjectName(QStringLiteral("itemsTable"));
    return table;
}

} // namespace oz::accounting
