/*
 * Works out positions in a list of stages from plain values, keeping nothing between calls. Stages
 * are matched by status, so a stage that changed place in the list is still found. `pagingAfter`
 * takes the paging from `openingPaging` or from its own last result, and the caller must also pass
 * the list that paging was made for.
 */
#include "screens/tasks/mobile_board_paging.h"

#include <algorithm>

namespace oz {
namespace {

std::optional<int> stagePosition(const std::vector<DesignStageInfo> &stages, TaskStatus status)
{
    const auto found = std::find_if(stages.begin(), stages.end(), [status](const DesignStageInfo &stage) { return stage.status == status; });
    return found == stages.end() ? std::nullopt : std::optional<int>(int(found - stages.begin()));
}

bool sameStatuses(const std::vector<DesignStageInfo> &a, const std::vector<DesignStageInfo> &b)
{
    // Lengths count too: a list that only gained a stage at the end differs, and so does a new
    // order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DesignStageInfo &x, const DesignStageInfo &y) { return x.status == y.status; });
}

} // namespace

int firstStageWithTasks(const std::vector<DesignStageInfo> &stages, const std::map<TaskStatus, int> &counts)
{
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto count = counts.find(stages[i].status);
        if (count != counts.end() && count->second > 0)
            return int(i);
    }
    return 0;
}

MobilePaging openingPaging(const std::vector<DesignStageInfo> &stages, const std::map<TaskStatus, int> &counts, bool loading,
                           std::optional<TaskStatus> startingStage)
{
    MobilePaging paging{.settled = startingStage.has_value() || !loading};
    if (const std::optional<int> remembered = startingStage ? stagePosition(stages, *startingStage) : std::nullopt)
        paging.current = *remembered;
    else
        paging.current = loading ? 0 : firstStageWithTasks(stages, counts);
    return paging;
}

PagingMove pagingAfter(const MobilePaging &paging, const std::vector<DesignStageInfo> &previous, const std::vector<DesignStageInfo> &stages,
                       const std::map<TaskStatus, int> &counts, bool loading)
{
    std::optional<TaskStatus> shown;
    if (!previous.empty())
        shown = previous[std::size_t(std::clamp(paging.current, 0, int(previous.size()) - 1))].status;
    PagingMove move{.paging = paging, .freshRow = !sameStatuses(previous, stages)};
    int target = 0;
    if (paging.settled || loading) {
        const std::optional<int> kept = shown ? stagePosition(stages, *shown) : std::nullopt;
        // With A, B, C and B shown, a new list A, C keeps position 1 and shows C. The empty list
        // is tested first, since its clamp would have bounds 0 and -1.
        target = kept ? *kept : stages.empty() ? 0 : std::clamp(paging.current, 0, int(stages.size()) - 1);
    } else {
        move.paging.settled = true;
        target = firstStageWithTasks(stages, counts);
    }
    if (stages.empty())
        target = 0;
    // This return still carries a `settled` just set, so counts that choose the page already shown
    // settle the paging too.
    if (!move.freshRow && target == paging.current)
        return move;
    move.paging.current = target;
    move.moved = true;
    return move;
}

} // namespace oz
