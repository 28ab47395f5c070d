/*
 * Turns the pages remembered while painting into load requests, leaving out those scrolled away
 * since, and does nothing without a `loadPage`.
 */
#include "screens/tasks/position_pages.h"

#include "screens/tasks/task_table_model.h"

#include <QListView>

namespace oz {

void askForPagesInView(const QListView &view, const TaskTableModel &model, const PositionPages &pages,
                       const std::function<void(int position, TaskStatus stage)> &loadPage)
{
    if (!loadPage)
        return;
    const QRect visible = view.viewport()->rect();
    const int top = view.indexAt(visible.topLeft()).row();
    const int bottom = view.indexAt(visible.bottomLeft()).row();
    for (const auto &[stage, first] : pages) {
        // Still on screen: some position of that page lies in view.
        const std::optional<int> row = model.rowOf(taskTableItemKey({.kind = TaskTableItem::Kind::position, .stage = stage, .index = first}));
        // A page spans its first row and the 49 after it: one starting at row 60 still counts with
        // row 109 at the top.
        if (row && (bottom < 0 || *row <= bottom) && *row + kTaskPage - 1 >= top)
            loadPage(first, stage);
    }
}

} // namespace oz
