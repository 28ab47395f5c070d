/*
 * Shows stock movements, of one product or of all, in a table that follows the books. The columns
 * are made once and look up money, products and warehouses in a shared MovementNames. Changes in
 * the lookups, the money or the movements all lead to render, which first refreshes that shared
 * object and then hands the movements to the async view. The table itself is made when there are
 * first movements data to show, and is reused from then on.
 */
#include "accounting/src/ui/screens/inventory/movements_table.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_empty_state.h"

#include <QListView>
#include <QVBoxLayout>

namespace oz::accounting {

// What the cells look up, refreshed on each render so the columns made once stay current.
struct MovementNames {
    // Only a starting value, since Money is given a currency and decimals here; the first render,
    // at the end of the constructor, overwrites it.
    Money money{QStringLiteral("AED"), 2};
    QHash<QString, Product> products;
    QHash<QString, Warehouse> warehouses;
};

namespace {

std::optional<QString> movementItemSku(const MovementNames &names, const StockMovement &movement)
{
    const auto found = names.products.constFind(movement.productId);
    return found == names.products.cend() ? std::nullopt : std::optional(found->sku);
}

std::optional<QString> movementWarehouseCode(const MovementNames &names, const StockMovement &movement)
{
    const auto found = names.warehouses.constFind(movement.warehouseId);
    return found == names.warehouses.cend() ? std::nullopt : std::optional(found->code);
}

// Adds the plus for incoming stock only, leaving the sign of other quantities to formatQuantity. A
// quantity of 0 gets no plus but still takes the positive tone, because only values below 0 are
// negative.
AcCell movementQuantityCell(double quantity)
{
    const QString text = (quantity > 0 ? QStringLiteral("+") : QString()) + formatQuantity(quantity);
    return AcCell::text(text).bolder().inTone(quantity < 0 ? AcTone::negative : AcTone::positive);
}

// The functions that need names each hold a share of the object, so it lives as long as the
// columns do, and they read it anew at each call. That is why render must change the object in
// place.
std::vector<AcColumn<StockMovement>> movementColumns(std::shared_ptr<const MovementNames> names, bool withItem)
{
    std::vector<AcColumn<StockMovement>> columns;
    columns.push_back({.label = QStringLiteral("Date"),
                       .cell = [](const StockMovement &m) { return AcCell::text(formatDay(m.date.date())); },
                       .sortKey = [](const StockMovement &m) -> AcSortKey { return m.date.date(); }});
    // Left out for a single product, where the column would repeat the same item on each row.
    if (withItem)
        columns.push_back({.label = QStringLiteral("Item"),
                           .flex = 3,
                           .cell = [names](const StockMovement &m) {
                               // An unknown item shows a question mark but sorts as an empty text,
                               // so unknown ones stay together. The warehouse column does the
                               // same.
                               return AcCell::text(movementItemSku(*names, m).value_or(QStringLiteral("?"))).bolder();
                           },
                           .sortKey = [names](const StockMovement &m) -> AcSortKey { return movementItemSku(*names, m).value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Warehouse"),
                       .cell = [names](const StockMovement &m) {
                           return AcCell::text(movementWarehouseCode(*names, m).value_or(QStringLiteral("?")));
                       },
                       .sortKey = [names](const StockMovement &m) -> AcSortKey {
                           return movementWarehouseCode(*names, m).value_or(QString());
                       }});
    columns.push_back({.label = QStringLiteral("Transaction"),
                       .cell = [](const StockMovement &m) { return AcCell::muted(movementSourceLabel(m.source)); },
                       .sortKey = [](const StockMovement &m) -> AcSortKey { return movementSourceLabel(m.source); }});
    // Has no sort key, unlike the other columns: it is free text from the notes, blank when there
    // are none.
    columns.push_back({.label = QStringLiteral("Reference"),
                       .flex = 4,
                       .cell = [](const StockMovement &m) { return AcCell::muted(m.notes.value_or(QString())); }});
    columns.push_back({.label = QStringLiteral("Quantity"),
                       .numeric = true,
                       .cell = [](const StockMovement &m) { return movementQuantityCell(m.quantity); },
                       .sortKey = [](const StockMovement &m) -> AcSortKey { return m.quantity; }});
    columns.push_back({.label = QStringLiteral("Unit cost"),
                       .numeric = true,
                       .cell = [names](const StockMovement &m) { return AcCell::amount(names->money, roundMinor(m.unitCost)); },
                       .sortKey = [](const StockMovement &m) -> AcSortKey { return m.unitCost; }});
    // Keeps the sign of the quantity: -3 at a unit cost of 33.4 is -100.2 and shows as -100 minor
    // units. Sorting uses the unrounded product.
    columns.push_back({.label = QStringLiteral("Value"),
                       .numeric = true,
                       .cell = [names](const StockMovement &m) { return AcCell::amount(names->money, roundMinor(m.quantity * m.unitCost)); },
                       .sortKey = [](const StockMovement &m) -> AcSortKey { return m.quantity * m.unitCost; }});
    return columns;
}

} // namespace

// Serves both as the cell's text and as the sort key, so the transaction column sorts by these
// words and not by the enum's order.
QString movementSourceLabel(StockMovementSource source)
{
    switch (source) {
    case StockMovementSource::opening:
        return QStringLiteral("Opening stock");
    case StockMovementSource::purchase:
        return QStringLiteral("Purchase");
    case StockMovementSource::sale:
        return QStringLiteral("Sale");
    case StockMovementSource::adjustment:
        return QStringLiteral("Adjustment");
    case StockMovementSource::transfer:
        return QStringLiteral("Transfer");
    case StockMovementSource::creditNote:
        return QStringLiteral("Customer return");
    case StockMovementSource::supplierCredit:
        return QStringLiteral("Return to supplier");
    case StockMovementSource::projectIssue:
        return QStringLiteral("Issued to project");
    case StockMovementSource::reversal:
        return QStringLiteral("Reversal");
    }
    // Reached only by a value outside the cases above; the cell is then blank.
    return {};
}

// The product id is fixed for the table's life. It picks the provider watched here and read in
// render, and the two must use the same id or changes would go unseen.
MovementsTable::MovementsTable(tk::Ref ref, std::optional<QString> productId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_productId(std::move(productId)), m_names(std::make_shared<MovementNames>()),
      m_lookups(m_ref, this, [this] { render(); })
{
    setObjectName(QStringLiteral("movementsTable"));
    m_async = new AcAsync;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_async);
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
    m_ref.watch(stockMovementsProvider(m_productId), this, [this](const auto &) { render(); });
    // Shows the present state at once, without waiting for a first change.
    render();
}

MovementsTable::~MovementsTable() = default;

void MovementsTable::render()
{
    // Filled in place before the rows are set, because the existing columns point at this very
    // object; a new one would leave them with the old names.
    m_names->money = m_ref.read(moneyProvider);
    m_names->products = m_lookups.productMap();
    m_names->warehouses = m_lookups.warehouseMap();
    m_async->render(m_ref.read(stockMovementsProvider(m_productId)), [this](const std::vector<StockMovement> &movements) {
        // Built on first use and kept, so a later change sets new rows on the same table. The item
        // column is decided here once, by whether a product id was given.
        if (!m_table)
            m_table = new AcTable<StockMovement>(
                movementColumns(m_names, !m_productId),
                {.empty = acEmptyState(AcIcon::swap, QStringLiteral("No stock movements yet")),
                 .noun = QStringLiteral("movement"),
                 .key = [](const StockMovement &movement) { return movement.id; }});
        m_table->setRows(movements);
        // Names or money may have changed while the movements stayed the same, so the visible
        // cells are repainted even if the rows are equal.
        m_table->body()->viewport()->update();
        return m_table;
    });
}

} // namespace oz::accounting
