#pragma once
// What one realtime task event does to a paged cache, as a pure transition: a task that stays
// in its stage is replaced where it sits; a task that enters, leaves or moves between stages
// moves the counts (kept within 0 to 999999) and evicts the lanes concerned, which the views
// then load again. Project events and the project counters are the project holder's.
#include "change_events/task_change_event.h"
#include "states/filtered_task_cache_state.h"

#include <optional>

namespace oz {

struct TaskCacheChange final {
    static constexpr int kMaxCount = 999'999;

    // The state to publish, or none when the event changes nothing of this cache.
    std::optional<FilteredTaskCacheState> next;
    // The counts must be realigned with the server's once `next` is published.
    bool realignCounts = false;

    // The event's bookkeeping (print specs being created) is recorded in the state's edit
    // marks, which successive states share.
    [[nodiscard]] static TaskCacheChange apply(const FilteredTaskCacheState &state, const TaskChangeEvent &event);
};

} // namespace oz
