#pragma once
// One stage's loaded tasks in the server's order: the task at position i is rows()[i]. A lane
// is either loaded, from its start (a reply shorter than a page is the lane's end), or not
// loaded (never fetched, or evicted so that the views load it again). Immutable and shared
// between successive cache states; a change makes a new lane and copies only its row pointers.
// Each task appears once, found by id without a scan.
#include "core/models/task_row.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace oz {

class TaskLane final
{
public:
    using Ptr = std::shared_ptr<const TaskLane>;

    // The lane that is not loaded; one shared instance.
    [[nodiscard]] static Ptr unloaded();
    // A loaded lane of `rows`, a task that appears again later in them dropped.
    [[nodiscard]] static Ptr loaded(std::vector<TaskRow> rows);

    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] const std::vector<TaskRow> &rows() const { return m_rows; }
    [[nodiscard]] std::size_t size() const { return m_rows.size(); }
    [[nodiscard]] std::optional<std::size_t> positionOf(int taskId) const;

    // The same lane with `row`, a newer copy of the task at `position`, in its place.
    [[nodiscard]] Ptr withRowAt(std::size_t position, TaskRow row) const;

private:
    using Index = QHash<int, std::size_t>;
    TaskLane(bool loaded, std::vector<TaskRow> rows, std::shared_ptr<const Index> index);

    bool m_loaded = false;
    std::vector<TaskRow> m_rows;
    std::shared_ptr<const Index> m_index; // id to position; shared while positions stay
};

} // namespace oz
