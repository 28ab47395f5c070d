#pragma once
// Where the employees table puts its cells: the employee column takes what the shown columns
// leave, each shown column keeps its declared width, and the row actions ("Edit", "View
// details", "Delete") sit right-aligned in the last one. The heading row and every row use this
// one layout, so their columns line up and painting and hit-testing agree.
#include "screens/people/col_def.h"

#include <QRect>

#include <array>
#include <optional>
#include <vector>

namespace oz::people {

enum class EmployeeRowAction { edit, view, remove };

struct EmployeeRowLayout {
    static constexpr int kSideInset = 16;
    static constexpr int kCellPadding = 8;
    static constexpr int kActionSide = 26;
    static constexpr int kActionGap = 4;

    struct Cell {
        ColDef column;
        QRect rect;
    };

    QRect employee;
    std::vector<Cell> cells;
    // In the order of EmployeeRowAction; empty without the actions column.
    std::vector<QRect> actions;

    [[nodiscard]] static EmployeeRowLayout of(const QRect &row, const std::vector<ColDef> &columns);
    [[nodiscard]] static QRect content(const QRect &cell) { return cell.adjusted(kCellPadding, 0, -kCellPadding, 0); }
    // The action under `point`, none.
    [[nodiscard]] std::optional<EmployeeRowAction> actionAt(const QPoint &point) const;
};

} // namespace oz::people
