#pragma once
// Which positions of a stage's lane show another task in a new cache state than in the old one,
// as runs of neighbouring positions: the views over a lane (the table's sections, the board's
// lanes) repaint those runs and nothing else.
#include "states/task_lane.h"

namespace oz {

// Calls `changed(first, last)` for each run of positions within [0, count) whose task differs.
template<class Changed>
void forEachChangedRun(const TaskLane *before, const TaskLane *now, int count, Changed &&changed)
{
    if (before == now)
        return;
    const auto taskAt = [](const TaskLane *lane, int position) {
        return lane && std::size_t(position) < lane->size() ? lane->at(std::size_t(position)) : TaskRow();
    };
    int first = -1;
    for (int position = 0; position < count; ++position) {
        if (taskAt(before, position) != taskAt(now, position)) {
            if (first < 0)
                first = position;
        } else if (first >= 0) {
            changed(first, position - 1);
            first = -1;
        }
    }
    if (first >= 0)
        changed(first, count - 1);
}

} // namespace oz
