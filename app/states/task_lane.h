#pragma once
// One stage's loaded tasks in the server's order: the task at position i is rows()[i]. A lane
// is either loaded, from its start (a reply shorter than a page is the lane's end), or not
// loaded (never fetched, or evicted so that the views load it again). Immutable and shared
// between successive cache states. Its rows are kept in shared chunks of kChunkRows, so that a
// change makes a new lane that copies one chunk and the chunks' pointers, not every row: a
// realtime event into a lane of thousands costs the same as into one of a hundred, near enough.
// Each task appears once, found by id without a scan.
#include "core/models/task_row.h"

#include <QHash>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace oz {

class TaskLane final
{
public:
    using Ptr = std::shared_ptr<const TaskLane>;
    class Rows;

    static constexpr std::size_t kChunkRows = 64;

    // The lane that is not loaded; one shared instance.
    [[nodiscard]] static Ptr unloaded();
    // A loaded lane of `rows`, a task that appears again later in them dropped.
    [[nodiscard]] static Ptr loaded(std::vector<TaskRow> rows);

    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] Rows rows() const;
    [[nodiscard]] std::size_t size() const { return m_size; }
    // The task at `position`; std::out_of_range past the end.
    [[nodiscard]] const TaskRow &at(std::size_t position) const;
    [[nodiscard]] std::optional<std::size_t> positionOf(int taskId) const;

    // The same lane with `row`, a newer copy of the task at `position`, in its place.
    [[nodiscard]] Ptr withRowAt(std::size_t position, TaskRow row) const;

private:
    using Chunk = std::vector<TaskRow>;
    using Index = QHash<int, std::size_t>;
    TaskLane(bool loaded, std::vector<std::shared_ptr<const Chunk>> chunks, std::size_t size,
             std::shared_ptr<const Index> index);

    [[nodiscard]] const TaskRow &rowAt(std::size_t position) const
    {
        return (*m_chunks[position / kChunkRows])[position % kChunkRows];
    }

    bool m_loaded = false;
    std::vector<std::shared_ptr<const Chunk>> m_chunks; // each full but the last
    std::size_t m_size = 0;
    std::shared_ptr<const Index> m_index; // id to position; shared while positions stay
};

// The rows of a lane in order, read in place; valid while the lane lives.
class TaskLane::Rows final
{
public:
    class Iterator final
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TaskRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const TaskRow *;
        using reference = const TaskRow &;

        Iterator() = default;
        [[nodiscard]] reference operator*() const { return m_lane->rowAt(m_position); }
        [[nodiscard]] pointer operator->() const { return &m_lane->rowAt(m_position); }
        Iterator &operator++()
        {
            ++m_position;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_position;
            return before;
        }
        friend bool operator==(const Iterator &, const Iterator &) = default;

    private:
        friend class Rows;
        Iterator(const TaskLane *lane, std::size_t position) : m_lane(lane), m_position(position) {}
        const TaskLane *m_lane = nullptr;
        std::size_t m_position = 0;
    };

    [[nodiscard]] const TaskRow &operator[](std::size_t position) const { return m_lane->rowAt(position); }
    [[nodiscard]] const TaskRow &back() const { return m_lane->rowAt(m_lane->m_size - 1); }
    [[nodiscard]] std::size_t size() const { return m_lane->m_size; }
    [[nodiscard]] bool empty() const { return m_lane->m_size == 0; }
    [[nodiscard]] Iterator begin() const { return {m_lane, 0}; }
    [[nodiscard]] Iterator end() const { return {m_lane, m_lane->m_size}; }

private:
    friend class TaskLane;
    explicit Rows(const TaskLane *lane) : m_lane(lane) {}
    const TaskLane *m_lane;
};

inline TaskLane::Rows TaskLane::rows() const
{
    return Rows(this);
}

} // namespace oz
