#include "screens/materials/material_table_model.h"

namespace oz {

bool SameMaterialLook::operator()(const MaterialModel &a, const MaterialModel &b) const
{
    return a.id == b.id && a.storedName() == b.storedName() && a.description == b.description
           && a.measureType == b.measureType && a.currentStock == b.currentStock && a.minStockLevel == b.minStockLevel
           && a.updatedAt == b.updatedAt;
}

MaterialTableModel::MaterialTableModel(QObject *parent)
    : RowListModel([](const MaterialModel &material) { return material.id.value_or(QString()); },
                   // The stored name is shared, not made: reading a row's text allocates nothing.
                   [](const MaterialModel &material) { return material.storedName(); }, parent)
{
}

} // namespace oz
