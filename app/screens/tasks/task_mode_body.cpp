/*
 * Ties each mode's slot to a factory that makes a new concrete body in the given theme, without a
 * parent, so the caller has to place it.
 */
#include "screens/tasks/task_mode_body.h"

#include "screens/tasks/board_view.h"
#include "screens/tasks/mobile_task_list.h"
#include "screens/tasks/task_table.h"

namespace oz {

TaskModeBodies TaskModeBodies::standard()
{
    return {.table = [](const ScreenTheme &theme) -> TaskModeBody * { return new TaskTable(theme); },
            .phoneList = [](const ScreenTheme &theme) -> TaskModeBody * { return new MobileTaskList(theme); },
            .board = [](const ScreenTheme &theme) -> TaskModeBody * { return new BoardView(theme); }};
}

} // namespace oz
