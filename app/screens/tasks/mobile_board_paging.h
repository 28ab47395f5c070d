#pragma once
// Which page the phone board shows: the page it opens on, and where it goes when the board
// hands it a new list of stages or new counts. It opens on the stage it was last left on, else
// on the first page while the counts load, else on the first stage with tasks. Until it has
// chosen from real counts (settled), the first counts to arrive move it once to the first stage
// with tasks; after that it keeps the stage it shows, or, when that stage leaves the list, the
// same position in the new list. A list of other stages gets a fresh page row.
#include "components/stage_table.h"

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct MobilePaging {
    int current = 0;
    bool settled = false;

    friend bool operator==(const MobilePaging &, const MobilePaging &) = default;
};

// The position of the first stage with tasks, or 0.
[[nodiscard]] int firstStageWithTasks(const std::vector<DesignStageInfo> &stages, const std::map<TaskStatus, int> &counts);

// The paging a phone board opens with.
[[nodiscard]] MobilePaging openingPaging(const std::vector<DesignStageInfo> &stages, const std::map<TaskStatus, int> &counts, bool loading,
                                         std::optional<TaskStatus> startingStage);

struct PagingMove {
    MobilePaging paging;
    // The stages differ from the previous list: a fresh page row at the new page.
    bool freshRow = false;
    // The page shown moves (without animation) or the row is fresh.
    bool moved = false;
};

// Where the board goes from `paging` over `previous` when handed `stages`, `counts` and `loading`.
[[nodiscard]] PagingMove pagingAfter(const MobilePaging &paging, const std::vector<DesignStageInfo> &previous,
                                     const std::vector<DesignStageInfo> &stages, const std::map<TaskStatus, int> &counts, bool loading);

} // namespace oz
