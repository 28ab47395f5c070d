#include "states/task_lane.h"

#include <stdexcept>

namespace oz {

TaskLane::TaskLane(bool loaded, std::vector<TaskRow> rows, std::shared_ptr<const Index> index)
    : m_loaded(loaded), m_rows(std::move(rows)), m_index(std::move(index))
{
}

TaskLane::Ptr TaskLane::unloaded()
{
    static const Ptr lane(new TaskLane(false, {}, std::make_shared<const Index>()));
    return lane;
}

TaskLane::Ptr TaskLane::loaded(std::vector<TaskRow> rows)
{
    auto index = std::make_shared<Index>();
    index->reserve(qsizetype(rows.size()));
    std::vector<TaskRow> unique;
    unique.reserve(rows.size());
    for (TaskRow &row : rows) {
        if (index->contains(row->id()))
            continue;
        index->insert(row->id(), unique.size());
        unique.push_back(std::move(row));
    }
    return Ptr(new TaskLane(true, std::move(unique), std::move(index)));
}

std::optional<std::size_t> TaskLane::positionOf(int taskId) const
{
    const auto found = m_index->constFind(taskId);
    if (found == m_index->constEnd())
        return std::nullopt;
    return *found;
}

TaskLane::Ptr TaskLane::withRowAt(std::size_t position, TaskRow row) const
{
    // The index stays valid only while every position keeps its task.
    if (m_rows.at(position)->id() != row->id())
        throw std::invalid_argument("a lane position can only take a newer copy of its own task");
    std::vector<TaskRow> rows = m_rows;
    rows[position] = std::move(row);
    return Ptr(new TaskLane(m_loaded, std::move(rows), m_index));
}

} // namespace oz
