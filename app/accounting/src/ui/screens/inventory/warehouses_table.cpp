/*
 * Shows the warehouses from the lookups in a table that is refilled whenever the lookups report a
 * change. A tap on a row opens the edit dialog for it; nothing is written back here, so an edit
 * shows up only through the lookups.
 */
#include "accounting/src/ui/screens/inventory/warehouses_table.h"

#include "accounting/src/ui/screens/inventory/warehouse_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The last column has no label, since its badge explains itself. A missing address becomes an
// empty muted cell.
std::vector<AcColumn<Warehouse>> warehouseColumns()
{
    return {{.label = QStringLiteral("Code"), .cell = [](const Warehouse &w) { return AcCell::text(w.code).bolder(); }},
            {.label = QStringLiteral("Name"), .flex = 4, .cell = [](const Warehouse &w) { return AcCell::text(w.name); }},
            {.label = QStringLiteral("Address"),
             .flex = 4,
             .cell = [](const Warehouse &w) { return AcCell::muted(w.address.value_or(QString())); }},
            {.cell = [](const Warehouse &w) {
                 // Only the default warehouse says anything here; the others leave the cell blank.
                 return w.isDefault ? AcCell::badge({QStringLiteral("Default"), AcTone::info}) : AcCell{.kind = AcCellKind::text};
             }}};
}

} // namespace

WarehousesTable::WarehousesTable(tk::Ref ref, QWidget *parent) : QWidget(parent), m_lookups(std::move(ref), this, [this] { render(); })
{
    setObjectName(QStringLiteral("warehousesTable"));
    // Becomes null when this widget is destroyed, so a tap that arrives after that does nothing
    // instead of using a dead parent.
    QPointer<WarehousesTable> alive(this);
    m_table = new AcTable<Warehouse>(warehouseColumns(), {.onTap =
                                                              [alive](const Warehouse &warehouse) {
                                                                  if (alive)
                                                                      showWarehouseDialog(alive, warehouse);
                                                              },
                                                          .dimmed = [](const Warehouse &warehouse) { return !warehouse.isActive; },
                                                          .key = [](const Warehouse &warehouse) { return warehouse.id; }});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);
    // Shows the rows the lookups already hold; later changes come through the callback given to
    // m_lookups.
    render();
}

// Passes the full list in the order the lookups give it, with inactive warehouses left in for the
// table to dim.
void WarehousesTable::render()
{
    m_table->setRows(m_lookups.warehouses());
}

} // namespace oz::accounting
