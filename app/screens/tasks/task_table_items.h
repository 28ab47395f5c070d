#pragma once
// The rows of the task table, made from the cache's counts alone: per stage a section header
// with its count, then, while the section is open, one position per task of its lane; in
// production mode the five production stages come first, and the others follow collapsed under
// an "OTHER STAGES" divider. A table of thousands of positions is built from integers; the
// tasks fill the positions as the cache loads their pages.
#include "core/models/task_counts.h"
#include "enums/task_status.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace oz {

struct TaskTableItem {
    enum class Kind { header, position, divider };
    Kind kind = Kind::header;
    TaskStatus stage = TaskStatus::pending;
    // A header's: whether its section is open, and the tasks it counts.
    bool expanded = false;
    int count = 0;
    // A position's place in its stage's lane, from 0.
    int index = 0;

    friend bool operator==(const TaskTableItem &, const TaskTableItem &) = default;
};

// How a section header stands out: production mode emphasises the production stages and
// mutes the rest.
enum class SectionEmphasis { normal, production, muted };

inline constexpr const char *kOtherStagesLabel = "OTHER STAGES";

[[nodiscard]] bool isProductionStage(TaskStatus stage);
// The five production stages, then every other in declaration order.
[[nodiscard]] const std::vector<TaskStatus> &productionOrderedStages();
[[nodiscard]] SectionEmphasis sectionEmphasis(TaskStatus stage, bool productionMode);
// How many tasks of the stage the table counts: of the project, or of every project.
[[nodiscard]] int stageCount(const TaskCounts &counts, TaskStatus stage, const std::optional<QString> &projectId);

struct TaskTableItems {
    std::vector<TaskTableItem> items;
    // Every counted task, collapsed sections included: none means the empty state.
    int total = 0;
};

// `toggled` holds the stages whose section the user opened or closed against its default.
[[nodiscard]] TaskTableItems taskTableItems(const TaskCounts &counts, const std::optional<QString> &projectId, bool productionMode,
                                            const std::set<TaskStatus> &toggled);

} // namespace oz
