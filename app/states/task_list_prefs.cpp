/*
 * Maps view modes to stored words and back. Each word must match in both functions to survive a
 * round trip; a missing or unknown one reads as the list.
 */
#include "states/task_list_prefs.h"

namespace oz {

QString storedViewMode(TaskViewMode mode)
{
    switch (mode) {
    case TaskViewMode::board:
        return QStringLiteral("board");
    case TaskViewMode::production:
        return QStringLiteral("production");
    case TaskViewMode::list:
        break;
    }
    return QStringLiteral("list");
}

TaskViewMode viewModeFromStored(const std::optional<QString> &stored)
{
    if (stored == QStringLiteral("board"))
        return TaskViewMode::board;
    if (stored == QStringLiteral("production"))
        return TaskViewMode::production;
    return TaskViewMode::list;
}

} // namespace oz
