#pragma once
// The board's lanes of the stages it shows, in their order.
#include "screens/tasks/board_view.h"
#include "screens/tasks/kanban_lane.h"

#include <vector>

inline std::vector<oz::KanbanLane *> shownLanes(const oz::BoardView *board)
{
    std::vector<oz::KanbanLane *> lanes;
    for (const oz::DesignStageInfo &stage : board->visibleStages())
        lanes.push_back(board->lane(stage.status));
    return lanes;
}
