/*
 * Works out from the counts and the host's filter which message takes the place of the lanes, or
 * that the lanes stay. The cases are tried from the top and the first match returns, so each
 * relies on the earlier ones being ruled out: past the three that ask for a total of 0, some task
 * is counted. The filter's labels arrive as ready texts and double as the sign that a filter is
 * set. Nothing is kept between calls.
 */
#include "screens/tasks/board_empty_state.h"

#include "screens/tasks/board_icons.h"
#include "screens/tasks/task_list_icons.h"

#include "core/wire/enum_names.h"

#include <algorithm>
#include <array>

namespace oz {
namespace {

QString filterPhrase(const QStringList &labels)
{
    return labels.size() == 1 ? QStringLiteral("this filter") : QStringLiteral("these filters");
}

// Primary where it is the only button; the hidden-stages case adds a copy with that turned off,
// beside its own primary one.
const BoardEmptyAction kClearFilters{BoardEmptyAction::Kind::clearFilters, QStringLiteral("Clear filters"), AppIcon::Cross, true};

} // namespace

QStringList boardFilterLabels(const TaskFilter &filter, const std::vector<DesignStageInfo> &stages)
{
    QStringList labels;
    for (const QString &status : filter.statuses) {
        // The filter holds stages by name, so each row's status is turned into its name for the
        // comparison; a status with no row is shown by that name itself.
        const auto row = std::find_if(stages.begin(), stages.end(), [&status](const DesignStageInfo &stage) { return nameText(stage.status) == status; });
        labels.append(QStringLiteral("Stage: ") + (row == stages.end() ? status : row->label));
    }
    static const std::array<const char *, 3> kPriorities{"Normal", "High", "Urgent"};
    // 0, 1 and 2 index the names, so 1 gives "Priority: High"; a value outside them, such as 3 or
    // -1, is written as its number.
    for (int priority : filter.priorities)
        labels.append(QStringLiteral("Priority: ") +
                      (priority >= 0 && priority < 3 ? QString::fromLatin1(kPriorities[std::size_t(priority)]) : QString::number(priority)));
    return labels;
}

std::optional<BoardEmptyState> boardEmptyState(const BoardEmptyInputs &inputs)
{
    // Without the counts and the stages there is nothing to judge by, and the code below reads
    // through both pointers.
    if (inputs.initialLoading || !inputs.counts || !inputs.visibleStages)
        return std::nullopt;
    int total = 0;
    for (const auto &[status, count] : *inputs.counts)
        total += count;
    // With a total above 0 an error is passed over and the later cases decide. This comes before
    // the filter's case, or a failed load would read as a filter with no match.
    if (inputs.error && total == 0)
        return BoardEmptyState{.identity = QStringLiteral("board-error"),
                               .icon = taskListIcons::kCloudOff,
                               .accent = 0xFFEF4444,
                               .tint = 0xFFFEE2E2,
                               .title = QStringLiteral("Tasks couldn’t be loaded"),
                               .message = QStringLiteral("Check your connection and try again."),
                               .actions = {{BoardEmptyAction::Kind::retry, QStringLiteral("Retry"), AppIcon::Refresh, true}}};
    if (total == 0 && !inputs.filterLabels.isEmpty()) {
        const QString where = inputs.projectName ? QStringLiteral("Nothing in ") + *inputs.projectName + QStringLiteral(" matches ")
                                                 : QStringLiteral("Nothing across your projects matches ");
        BoardEmptyState state{.identity = QStringLiteral("board-filtered"),
                              .icon = boardIcons::kFilterOff,
                              .accent = 0xFF2563EB,
                              .tint = 0xFFEFF6FF,
                              .title = QStringLiteral("No tasks match your filters"),
                              .message = where + filterPhrase(inputs.filterLabels) + QLatin1Char('.'),
                              .chips = inputs.filterLabels};
        if (inputs.canClearFilters)
            state.actions.push_back(kClearFilters);
        return state;
    }
    if (total == 0) {
        BoardEmptyState state{.identity = QStringLiteral("board-empty"),
                              .icon = taskListIcons::kKanban,
                              .accent = 0xFF94A3B8,
                              .tint = 0xFFF1F5F9,
                              .title = inputs.projectName ? QStringLiteral("No tasks in ") + *inputs.projectName + QStringLiteral(" yet") : QStringLiteral("No tasks yet"),
                              .message = QStringLiteral("Tasks move across the board from design through production, delivery and installation. "
                                                        "Add the first one to get started.")};
        if (inputs.canCreateTask)
            state.actions.push_back({BoardEmptyAction::Kind::addTask, QStringLiteral("Add task"), AppIcon::Plus, true});
        return state;
    }
    // Adds up only the stages on show, taking a stage missing from the counts as 0. With 2 tasks
    // in one stage and 3 in another, showing the first gives 2 and the lanes stay; showing neither
    // gives 0, and the message speaks of 5 tasks.
    int shown = 0;
    for (const DesignStageInfo &stage : *inputs.visibleStages) {
        const auto count = inputs.counts->find(stage.status);
        shown += count == inputs.counts->end() ? 0 : count->second;
    }
    if (shown > 0)
        return std::nullopt;
    BoardEmptyState state{.identity = QStringLiteral("board-stages-hidden"),
                          .icon = taskListIcons::kEyeOff,
                          .accent = 0xFFF59E0B,
                          .tint = 0xFFFEF3C7,
                          .title = inputs.everyStageHidden ? QStringLiteral("Every stage is hidden") : QStringLiteral("No tasks in the stages shown"),
                          .message = QString::number(total) + (total == 1 ? QStringLiteral(" task is") : QStringLiteral(" tasks are")) +
                                     QStringLiteral(" in stages hidden by the stage filters above."),
                          .chips = inputs.filterLabels,
                          .actions = {{BoardEmptyAction::Kind::showAllStages, QStringLiteral("Show all stages"), AppIcon::Eye, true}}};
    if (!inputs.filterLabels.isEmpty() && inputs.canClearFilters) {
        BoardEmptyAction clear = kClearFilters;
        clear.primary = false;
        state.actions.push_back(clear);
    }
    return state;
}

} // namespace oz
