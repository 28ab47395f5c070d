#pragma once
// The pages a list of stage positions asks for once a frame is drawn: each position painted
// without its task remembered its page's first position, and those pages of which some position
// still lies in view are asked for, through the list's `loadPage`. The cache answers at once for
// a page it already holds, so asking again is cheap.
#include "enums/task_status.h"

#include <functional>
#include <set>
#include <utility>

class QListView;

namespace oz {

class TaskTableModel;

using PositionPages = std::set<std::pair<TaskStatus, int>>;

inline constexpr int kTaskPage = 50;

void askForPagesInView(const QListView &view, const TaskTableModel &model, const PositionPages &pages,
                       const std::function<void(int position, TaskStatus stage)> &loadPage);

} // namespace oz
