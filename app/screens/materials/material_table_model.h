#pragma once
// The rows of the materials table: the visible materials, matched by id. Materials compare by
// id alone, so the model is told apart what a row shows (a new stock figure repaints its row).
#include "components/row_list_model.h"
#include "core/models/material_model.h"

namespace oz {

struct SameMaterialLook {
    [[nodiscard]] bool operator()(const MaterialModel &a, const MaterialModel &b) const;
};

class MaterialTableModel final : public RowListModel<MaterialModel, QString, SameMaterialLook>
{
public:
    explicit MaterialTableModel(QObject *parent = nullptr);
};

} // namespace oz
