/*
 * Joins the table's rows to the cached tasks by stage and index, so a position holds no task of
 * its own. A render replaces cache and rows and then notes where each open section starts; a cache
 * update alone reuses those starts. Both end by comparing the old and new lanes and announcing the
 * rows that differ.
 */
#include "screens/tasks/task_table_model.h"

#include "screens/tasks/lane_changes.h"

#include <utility>

namespace oz {

// Packs kind, stage and index into separate bits: kind 1, stage 2, index 5 becomes (1 << 40) | (2
// << 32) | 5. The stage has 8 bits before it would run into the kind. Count and fold are left out,
// so a header keeps its identity when either changes.
quint64 taskTableItemKey(const TaskTableItem &item)
{
    return (quint64(item.kind) << 40) | (quint64(item.stage) << 32) | quint64(quint32(item.index));
}

TaskTableModel::TaskTableModel(QObject *parent) : RowListModel(&taskTableItemKey, {}, parent) {}

void TaskTableModel::render(std::vector<TaskTableItem> items, const FilteredTaskCacheState &cache)
{
    const FilteredTaskCacheState previous = m_cache;
    // Set before the rows, so a taskAt call made while setRows runs already reads the new tasks.
    m_cache = cache;
    setRows(std::move(items));
    m_firstRow.clear();
    const std::vector<TaskTableItem> &held = rows();
    for (std::size_t row = 0; row < held.size(); ++row)
        if (held[row].kind == TaskTableItem::Kind::position && held[row].index == 0)
            m_firstRow.emplace(int(held[row].stage), int(row));
    repaintChangedTasks(previous);
}

void TaskTableModel::setCache(const FilteredTaskCacheState &cache)
{
    const FilteredTaskCacheState previous = std::exchange(m_cache, cache);
    repaintChangedTasks(previous);
}

TaskRow TaskTableModel::taskAt(const TaskTableItem &item) const
{
    if (item.kind != TaskTableItem::Kind::position)
        return {};
    const TaskLane *lane = m_cache.cachedTasks.find(item.stage);
    // The counts can promise more positions than the lane holds, so an index past its end gives a
    // null row.
    if (!lane || std::size_t(item.index) >= lane->size())
        return {};
    return lane->at(std::size_t(item.index));
}

// With a header at row 0 and positions in rows 1 to 3, first is 1 and count is 3; a changed run
// from 1 to 2 is announced as rows 2 to 3, both ends included. m_firstRow must match the current
// rows.
void TaskTableModel::repaintChangedTasks(const FilteredTaskCacheState &previous)
{
    const std::vector<TaskTableItem> &held = rows();
    for (const auto &[stage, first] : m_firstRow) {
        int count = 0;
        while (first + count < int(held.size()) && held[std::size_t(first + count)].kind == TaskTableItem::Kind::position &&
               held[std::size_t(first + count)].stage == TaskStatus(stage))
            ++count;
        // A section's positions are its lane's, from 0, in order.
        forEachChangedRun(previous.cachedTasks.find(TaskStatus(stage)), m_cache.cachedTasks.find(TaskStatus(stage)), count,
                          [&, first = first](int from, int to) { emit dataChanged(index(first + from), index(first + to)); });
    }
}

} // namespace oz
