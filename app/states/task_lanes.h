#pragma once
// The lanes of one paged cache, by stage, in the order the stages were first added. At most
// one entry per stage, so a copy is a handful of pointers. Equality is lane identity: two
// values are equal when they hold the very same lanes.
#include "states/task_lane.h"
#include "enums/task_status.h"

#include <optional>
#include <utility>
#include <vector>

namespace oz {

class TaskLanes final
{
public:
    struct Entry {
        TaskStatus stage;
        TaskLane::Ptr lane;
        friend bool operator==(const Entry &, const Entry &) = default;
    };
    struct Location {
        TaskStatus stage;
        std::size_t position;
        friend bool operator==(const Location &, const Location &) = default;
    };

    // nullptr when the stage has no lane.
    [[nodiscard]] const TaskLane *find(TaskStatus stage) const;
    // Replaces the stage's lane, or adds the stage last.
    void set(TaskStatus stage, TaskLane::Ptr lane);
    // The stage's lane becomes an empty, unloaded one, so that views load it again.
    void evict(TaskStatus stage) { set(stage, TaskLane::unloaded()); }

    // The first lane, in stage order of addition, that holds the task.
    [[nodiscard]] std::optional<Location> locate(int taskId) const;
    [[nodiscard]] TaskRow task(int taskId) const;
    // `task` replaces its copy in the lane of its own stage. False when that lane does not hold
    // it; std::logic_error when the copy there is of another stage (a stage change is not an
    // update in place).
    bool updateLocalTask(const TaskRow &task);
    // The first copy of the task, changed by `change`, replaces it where it sits, whatever its
    // lane; the changed row, or a null row when no lane holds the task.
    template<class Change>
    TaskRow changeTask(int taskId, Change change);
    [[nodiscard]] const std::vector<Entry> &entries() const { return m_entries; }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    friend bool operator==(const TaskLanes &, const TaskLanes &) = default;

private:
    std::vector<Entry> m_entries;
};

template<class Change>
TaskRow TaskLanes::changeTask(int taskId, Change change)
{
    const auto location = locate(taskId);
    if (!location)
        return {};
    const TaskLane *lane = find(location->stage);
    Task changed = *lane->rows()[location->position];
    change(changed);
    TaskRow row = makeTaskRow(std::move(changed));
    set(location->stage, lane->withRowAt(location->position, row));
    return row;
}

} // namespace oz
