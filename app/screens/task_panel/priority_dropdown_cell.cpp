/*
 * Gives the shared dropdown cell a task priority as its value type and names it for lookup and
 * accessibility; the behaviour stays in DropdownCellOf.
 */
#include "screens/task_panel/priority_dropdown_cell.h"

namespace oz {

PriorityDropdownCell::PriorityDropdownCell(TaskPriority value, bool dimmed, std::function<void(TaskPriority)> chosen,
                                           ScreenTheme theme, QWidget *parent)
    : DropdownCellOf(value, dimmed, std::move(chosen), std::move(theme), parent)
{
    setObjectName(QStringLiteral("priorityDropdownCell"));
    setAccessibleName(QStringLiteral("Priority"));
}

} // namespace oz
