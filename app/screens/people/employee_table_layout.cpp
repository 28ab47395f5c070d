/*
 * Splits a row into cells from left to right and finds which action button lies under a point. It
 * works purely from the rectangle and columns passed in.
 */
#include "screens/people/employee_table_layout.h"

#include <numeric>

namespace oz::people {

// A row of 600 at x 0 with columns of 120 and 110 leaves 600 - 32 - 230 = 338 for the employee;
// the cells start at 354 and 474 and end at 584. If the columns need more than the row has, the
// employee gets 0.
EmployeeRowLayout EmployeeRowLayout::of(const QRect &row, const std::vector<ColDef> &columns)
{
    const int fixed = std::accumulate(columns.begin(), columns.end(), 0, [](int sum, const ColDef &c) { return sum + int(c.width); });
    const int left = row.left() + kSideInset;
    const int employeeWidth = std::max(0, row.width() - 2 * kSideInset - fixed);
    EmployeeRowLayout layout{.employee = QRect(left, row.top(), employeeWidth, row.height())};
    int x = left + employeeWidth;
    for (const ColDef &column : columns) {
        const QRect cell(x, row.top(), int(column.width), row.height());
        layout.cells.push_back({column, cell});
        x += int(column.width);
        if (column.id == QLatin1String("actions")) {
            const int top = cell.top() + (cell.height() - kActionSide) / 2;
            int right = content(cell).right() + 1;
            std::array<QRect, 3> buttons;
            // Placed from the right: a content edge at 576 gives buttons at 550, 520 and 490.
            for (int i = 2; i >= 0; --i) {
                buttons.at(std::size_t(i)) = QRect(right - kActionSide, top, kActionSide, kActionSide);
                right -= kActionSide + kActionGap;
            }
            layout.actions.assign(buttons.begin(), buttons.end());
        }
    }
    return layout;
}

std::optional<EmployeeRowAction> EmployeeRowLayout::actionAt(const QPoint &point) const
{
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions.at(i).contains(point))
            return EmployeeRowAction(i);
    return std::nullopt;
}

} // namespace oz::people
