#pragma once
// Every warehouse of the books, active or not, in the books' order: code, name, address and
// which one is the default. Retired warehouses are faded; a row opens the warehouse dialog.
//
//   tabs->addWidget(new WarehousesTable(ref));
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/ref.h>

#include <QWidget>

namespace oz::accounting {

class WarehousesTable final : public QWidget
{
    Q_OBJECT
public:
    explicit WarehousesTable(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] AcTable<Warehouse> *table() const { return m_table; }

private:
    void render();

    Lookups m_lookups;
    AcTable<Warehouse> *m_table = nullptr;
};

} // namespace oz::accounting
