/*
 * Turns per-stage task counts into a flat list of rows, without touching any task. The stage order
 * and the default fold both follow from the mode, and the user's toggles are applied on top of
 * that default. The functions keep no state between calls beyond the two stage orders, which are
 * built once.
 */
#include "screens/tasks/task_table_items.h"

#include <algorithm>

namespace oz {

bool isProductionStage(TaskStatus stage)
{
    using S = TaskStatus;
    return stage == S::waitingPrinting || stage == S::printing || stage == S::printingCompleted || stage == S::finishing ||
           stage == S::productionCompleted;
}

const std::vector<TaskStatus> &productionOrderedStages()
{
    static const std::vector<TaskStatus> order = [] {
        using S = TaskStatus;
        // This list must name the same stages as isProductionStage: one missing here would vanish
        // from the table, and one missing there would appear twice. A new stage in neither place
        // joins the others by itself.
        std::vector<TaskStatus> stages{S::waitingPrinting, S::printing, S::printingCompleted, S::finishing, S::productionCompleted};
        for (TaskStatus stage : enumValues<TaskStatus>())
            if (!isProductionStage(stage))
                stages.push_back(stage);
        return stages;
    }();
    return order;
}

SectionEmphasis sectionEmphasis(TaskStatus stage, bool productionMode)
{
    if (!productionMode)
        return SectionEmphasis::normal;
    return isProductionStage(stage) ? SectionEmphasis::production : SectionEmphasis::muted;
}

int stageCount(const TaskCounts &counts, TaskStatus stage, const std::optional<QString> &projectId)
{
    const auto found = counts.find(stage);
    if (found == counts.end())
        return 0;
    if (projectId) {
        const auto project = found->second.find(*projectId);
        return project == found->second.end() ? 0 : project->second;
    }
    // Without a project the counts of all projects are summed before any clamping, so -2 and 5
    // give 3.
    int sum = 0;
    for (const auto &[project, count] : found->second)
        sum += count;
    return sum;
}

TaskTableItems taskTableItems(const TaskCounts &counts, const std::optional<QString> &projectId, bool productionMode,
                              const std::set<TaskStatus> &toggled)
{
    static const std::vector<TaskStatus> declared = [] {
        const auto values = enumValues<TaskStatus>();
        return std::vector<TaskStatus>(values.begin(), values.end());
    }();
    TaskTableItems built;
    bool dividerPlaced = false;
    for (TaskStatus stage : productionMode ? productionOrderedStages() : declared) {
        // Relies on the production stages coming first: the divider goes in once, before the first
        // stage that is not one of them.
        if (productionMode && !dividerPlaced && !isProductionStage(stage)) {
            built.items.push_back({.kind = TaskTableItem::Kind::divider});
            dividerPlaced = true;
        }
        // A negative count from the server shows as none.
        const int count = std::max(0, stageCount(counts, stage, projectId));
        const bool collapsedByDefault = productionMode && !isProductionStage(stage);
        // A toggle reverses the default instead of storing open or closed. With pending in the
        // set, its section is collapsed in list mode but open in production mode, where it starts
        // collapsed.
        const bool collapsed = toggled.contains(stage) ? !collapsedByDefault : collapsedByDefault;
        built.items.push_back({.kind = TaskTableItem::Kind::header, .stage = stage, .expanded = !collapsed, .count = count});
        if (!collapsed)
            for (int index = 0; index < count; ++index)
                built.items.push_back({.kind = TaskTableItem::Kind::position, .stage = stage, .index = index});
        built.total += count;
    }
    return built;
}

} // namespace oz
