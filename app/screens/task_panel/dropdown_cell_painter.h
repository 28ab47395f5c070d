#pragma once
// How a priority or billing cell is drawn, one code for the panel's widget and for the rows a
// table paints: a 4-point lead, the value's pill (its label cut with an ellipsis when the cell
// is narrow), a flexible gap, the down chevron while hovered, an 8-point trail, vertically
// centred; a dimmed cell is drawn at 45 % and is otherwise the same.
//
//   paintDropdownCell(painter, cellRect, {.pill = cellPill(task.billingStatus), .hovered = hovered, .dimmed = dimmed});
#include "screens/task_panel/dropdown_cell_look.h"

#include <QRectF>

class QPainter;

namespace oz {

struct DropdownCellPaint {
    CellPill pill;
    bool hovered = false;
    bool dimmed = false;
};

inline constexpr qreal kDimmedCellOpacity = 0.45;
inline constexpr int kCellLead = 4;
inline constexpr int kCellTrail = 8;
inline constexpr int kCellPillHeight = 22;

void paintDropdownCell(QPainter &painter, const QRectF &cell, const DropdownCellPaint &paint);

// The pill alone, its left edge at `left` and centred on `centreY`, at most `maxWidth` wide,
// its label in `weight`; the menus draw their entries with it. Returns the width it took.
qreal paintCellPill(QPainter &painter, qreal left, qreal centreY, qreal maxWidth, const CellPill &pill, int weight);

// The width a cell needs to show the pill whole, chevron room included.
[[nodiscard]] int dropdownCellWidthFor(const CellPill &pill);

} // namespace oz
