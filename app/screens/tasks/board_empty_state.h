#pragma once
// What the task board shows in place of its lanes when they have nothing to show: the counts
// failed with no task counted, the filter matches nothing, there are no tasks yet, or every task
// sits in a hidden stage. A value worked out on each render; its identity tells one case from
// another, so that a new case plays the panel's entry again. Also the short texts that describe
// the host's filter, shown as chips.
#include "components/app_icon.h"
#include "components/stage_table.h"
#include "states/task_filter.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct BoardEmptyAction {
    enum class Kind { retry, clearFilters, addTask, showAllStages };
    Kind kind;
    QString label;
    AppIcon icon;
    bool primary;
    friend bool operator==(const BoardEmptyAction &, const BoardEmptyAction &) = default;
};

struct BoardEmptyState {
    QString identity; // "board-error", "board-filtered", "board-empty", "board-stages-hidden"
    const char *icon = nullptr;
    quint32 accent = 0; // light-look ARGB of the icon, toned when painted
    quint32 tint = 0;   // of the tile behind it
    QString title;
    QString message;
    QStringList chips;
    std::vector<BoardEmptyAction> actions;
};

struct BoardEmptyInputs {
    std::optional<QString> error; // none during the first load of the counts
    bool initialLoading = false;
    const std::map<TaskStatus, int> *counts = nullptr; // of the user's stages
    const std::vector<DesignStageInfo> *visibleStages = nullptr;
    bool everyStageHidden = false; // every stage of the user's list
    std::optional<QString> projectName;
    QStringList filterLabels;
    bool canClearFilters = false;
    bool canCreateTask = false;
};

// "Stage: " and the stage's label (or its identifier when the user's stages have no such row),
// then "Priority: " and Normal, High, Urgent or the number, in the sets' order.
[[nodiscard]] QStringList boardFilterLabels(const TaskFilter &filter, const std::vector<DesignStageInfo> &stages);
// The first case that applies, or none: the lanes show.
[[nodiscard]] std::optional<BoardEmptyState> boardEmptyState(const BoardEmptyInputs &inputs);

} // namespace oz
