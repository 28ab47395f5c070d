#pragma once
// The body of one mode of the task list: the table in list and production modes on wide windows,
// the phone list on narrow ones, the board in board mode. The list view hosts it and renders it
// again, with what it hands on and the state of its filter's task cache, whenever either
// changes. A body renders cheaply and does no I/O: a position shown without its task asks for
// its page through `loadPage`, and the view sends that to the cache.
#include "core/models/member.h"
#include "core/models/project_row.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"
#include "enums/task_status.h"
#include "states/board_stage_choice.h"
#include "states/filtered_task_cache_state.h"
#include "states/project_index.h"
#include "states/task_filter.h"
#include "states/task_list_columns.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

struct ScreenTheme;

// The board's intents on its choice of stages; the holder stores each.
struct BoardStageActions {
    std::function<void()> toggleHideEmpty;
    std::function<void(TaskStatus status)> toggleStage;
    std::function<void(int group)> toggleGroup;
    std::function<void(int group)> toggleExpand;
    std::function<void()> showAllStages;
};

// What the board reads beside the cache: whether the user sees every stage, the members whose
// avatars the cards show, and the stored choice of stages with its intents.
struct BoardBodyInputs {
    bool isAdmin = false;
    std::vector<Member> members;
    BoardStageChoice choice;
    // The stored choice has arrived: drawers open from then on animate.
    bool choiceRead = false;
    BoardStageActions actions;
    // The empty board's "Retry" (the cache loads its counts again) and "Clear filters" (the
    // host clears its filter criteria; none when it has none).
    std::function<void()> retryCounts;
    std::function<void()> onClearFilters;
};

struct TaskBodyInputs {
    TaskFilter filter;
    ProjectIndex projects;
    std::optional<QString> projectId;
    std::optional<int> selectedTaskId;
    bool compact = false;
    bool productionMode = false;
    // The window is 700 points wide or less: the board pages its lanes one at a time.
    bool narrow = false;
    // The table's columns: the ids shown, and their layout.
    QStringList visibleColumnIds;
    BuiltColumns columns;
    std::function<void(int taskId, const QString &projectId)> onTaskSelected;
    std::function<void()> onCreateTask;
    std::function<void(const QString &columnId, double delta)> onResizeColumn;
    std::function<void()> onResizeEnd;
    std::function<void(int position, TaskStatus stage)> loadPage;
    // The priority and billing cells' choices, saved by the view.
    std::function<void(const TaskRow &task, TaskPriority priority)> savePriority;
    std::function<void(const TaskRow &task, BillingStatus billing)> saveBilling;
    BoardBodyInputs board;
};

class TaskModeBody : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache) = 0;
};

using TaskBodyFactory = std::function<TaskModeBody *(const ScreenTheme &theme)>;

// How the view makes each mode's body.
struct TaskModeBodies {
    TaskBodyFactory table;
    TaskBodyFactory phoneList;
    TaskBodyFactory board;

    // The table, the phone list and the board.
    [[nodiscard]] static TaskModeBodies standard();
};

} // namespace oz
