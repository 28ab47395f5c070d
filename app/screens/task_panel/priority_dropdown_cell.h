#pragma once
// A task's priority as a pill that opens the menu Urgent, High, Normal; the choice goes to
// `chosen`, the current priority too (the host saves it again). Dimming changes only the look.
#include "enums/task_priority.h"
#include "screens/task_panel/dropdown_cell.h"

namespace oz {

class PriorityDropdownCell final : public DropdownCellOf<TaskPriority>
{
    Q_OBJECT
public:
    PriorityDropdownCell(TaskPriority value, bool dimmed, std::function<void(TaskPriority)> chosen,
                         ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz
