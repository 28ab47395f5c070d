#pragma once
// The materials table as a user meets it: its rows' view, where a material's row and a row's
// actions lie in it, and where the header paints a sort label.
#include "screens/materials/material_row_delegate.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_table.h"
#include "tests/app/screens/testing/painted_texts.h"

#include <QListView>

namespace oz::test {

inline QListView *tableRows(const MaterialsTable *table)
{
    return table->findChild<QListView *>(QStringLiteral("materialsTableRows"));
}

inline QWidget *tableHeader(const MaterialsTable *table)
{
    return table->findChild<QWidget *>(QStringLiteral("materialsTableHeader"));
}

// Where a material's row lies in the rows' viewport.
inline QRect rowRect(const MaterialsTable *table, const QString &materialId)
{
    return tableRows(table)->visualRect(table->model()->indexOf(materialId));
}

// Where a row's action is drawn and hit; empty while the row shows none.
inline QRect actionRect(const MaterialsTable *table, const QString &materialId, RowAction action)
{
    const auto *delegate = static_cast<const MaterialRowDelegate *>(tableRows(table)->itemDelegate());
    const auto rects = delegate->actionRects(rowRect(table, materialId));
    return rects ? (*rects)[std::size_t(action)] : QRect();
}

// A point on a sort label's text in the header, such as "MATERIAL".
inline QPoint sortLabelPoint(const MaterialsTable *table, const QString &label)
{
    const std::optional<QRectF> room = paintedRoom(tableHeader(table), label);
    return room ? QPoint(int(room->left()) + 4, int(room->center().y())) : QPoint(-1, -1);
}

} // namespace oz::test
