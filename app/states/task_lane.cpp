/*
 * Cuts a list of rows into chunks beside an index from task id to position, and replaces single
 * rows by building a new lane. Position lookup is plain division by kChunkRows, so loaded() fills
 * each chunk before it starts the next. A replaced row leaves the old lane untouched for whoever
 * still holds it.
 */
#include "states/task_lane.h"

#include <stdexcept>

namespace oz {

TaskLane::TaskLane(bool loaded, std::vector<std::shared_ptr<const Chunk>> chunks, std::size_t size,
                   std::shared_ptr<const Index> index)
    : m_loaded(loaded), m_chunks(std::move(chunks)), m_size(size), m_index(std::move(index))
{
}

TaskLane::Ptr TaskLane::unloaded()
{
    // Sharing one instance makes two unloaded lanes equal wherever lanes are compared by pointer.
    static const Ptr lane(new TaskLane(false, {}, 0, std::make_shared<const Index>()));
    return lane;
}

TaskLane::Ptr TaskLane::loaded(std::vector<TaskRow> rows)
{
    auto index = std::make_shared<Index>();
    index->reserve(qsizetype(rows.size()));
    std::vector<std::shared_ptr<const Chunk>> chunks;
    // Rounds up: 130 rows need (130 + 63) / 64 = 3 chunks.
    chunks.reserve((rows.size() + kChunkRows - 1) / kChunkRows);
    Chunk chunk;
    std::size_t size = 0;
    for (TaskRow &row : rows) {
        // The first copy wins. A dropped row takes no position, so positions stay without holes.
        if (index->contains(row->id()))
            continue;
        index->insert(row->id(), size++);
        if (chunk.empty())
            chunk.reserve(kChunkRows);
        chunk.push_back(std::move(row));
        // Moving the full chunk out leaves the local one empty, ready to be reserved again for the
        // next rows.
        if (chunk.size() == kChunkRows)
            chunks.push_back(std::make_shared<const Chunk>(std::move(chunk)));
    }
    if (!chunk.empty())
        chunks.push_back(std::make_shared<const Chunk>(std::move(chunk)));
    return Ptr(new TaskLane(true, std::move(chunks), size, std::move(index)));
}

const TaskRow &TaskLane::at(std::size_t position) const
{
    if (position >= m_size)
        throw std::out_of_range("no task at that lane position");
    return rowAt(position);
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
    if (at(position)->id() != row->id())
        throw std::invalid_argument("a lane position can only take a newer copy of its own task");
    std::vector<std::shared_ptr<const Chunk>> chunks = m_chunks;
    // Position 70 is slot 6 of chunk 1; just that chunk is copied, the others stay shared.
    auto chunk = std::make_shared<Chunk>(*chunks[position / kChunkRows]);
    (*chunk)[position % kChunkRows] = std::move(row);
    chunks[position / kChunkRows] = std::move(chunk);
    return Ptr(new TaskLane(m_loaded, std::move(chunks), m_size, m_index));
}

} // namespace oz
