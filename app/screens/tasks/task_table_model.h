#pragma once
// The rows of the task table over the cache of its filter: the items made from the counts
// (headers, positions, the divider), diffed by identity so that a counts change that leaves the
// items as they were tells the view nothing, and the cache's tasks read in place. A new cache
// state repaints only the positions whose task changed: the lanes that did not change are
// skipped whole, the others compared row by row.
#include "components/row_list_model.h"
#include "screens/tasks/task_table_items.h"
#include "states/filtered_task_cache_state.h"

#include <unordered_map>

namespace oz {

[[nodiscard]] quint64 taskTableItemKey(const TaskTableItem &item);

class TaskTableModel final : public RowListModel<TaskTableItem, quint64>
{
public:
    explicit TaskTableModel(QObject *parent = nullptr);

    // The items for the counts, then the cache's tasks in them.
    void render(std::vector<TaskTableItem> items, const FilteredTaskCacheState &cache);
    // Only the cache's tasks, the items as they are.
    void setCache(const FilteredTaskCacheState &cache);
    // The task at a position, or a null row (not loaded yet, or not a position).
    [[nodiscard]] TaskRow taskAt(const TaskTableItem &item) const;
    [[nodiscard]] const FilteredTaskCacheState &cache() const { return m_cache; }

private:
    void repaintChangedTasks(const FilteredTaskCacheState &previous);

    FilteredTaskCacheState m_cache = FilteredTaskCacheState::initial();
    // Each open stage's first position row.
    std::unordered_map<int, int> m_firstRow;
};

} // namespace oz
