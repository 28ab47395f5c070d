#pragma once
// The task list views' stored choices: the mode (list, production or board) and the table's
// columns, with their keys in the preference store and the stored form of the mode.
#include "states/task_list_columns.h"

#include <QString>

#include <optional>

namespace oz {

enum class TaskViewMode { list, production, board };

namespace taskListKeys {
inline const QString kViewMode = QStringLiteral("ozmira.task_list.view_mode");
inline const QString kVisibleColumns = QStringLiteral("ozmira.task_list.visible_optional_cols");
inline const QString kColumnWidths = QStringLiteral("ozmira.task_list.col_widths");
} // namespace taskListKeys

// "list", "production", "board".
[[nodiscard]] QString storedViewMode(TaskViewMode mode);
// "board" and "production" are theirs; any other text, or none, is list.
[[nodiscard]] TaskViewMode viewModeFromStored(const std::optional<QString> &stored);

struct TaskListPrefs {
    TaskViewMode viewMode = TaskViewMode::list;
    ColumnChoice columns = ColumnChoice::defaults();

    friend bool operator==(const TaskListPrefs &, const TaskListPrefs &) = default;
};

} // namespace oz
