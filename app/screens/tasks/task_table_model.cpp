#include "screens/tasks/task_table_model.h"

#include <utility>

namespace oz {

quint64 taskTableItemKey(const TaskTableItem &item)
{
    return (quint64(item.kind) << 40) | (quint64(item.stage) << 32) | quint64(quint32(item.index));
}

TaskTableModel::TaskTableModel(QObject *parent) : RowListModel(&taskTableItemKey, {}, parent) {}

void TaskTableModel::render(std::vector<TaskTableItem> items, const FilteredTaskCacheState &cache)
{
    const FilteredTaskCacheState previous = m_cache;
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
    if (!lane || std::size_t(item.index) >= lane->size())
        return {};
    return lane->at(std::size_t(item.index));
}

void TaskTableModel::repaintChangedTasks(const FilteredTaskCacheState &previous)
{
    for (const auto &[stage, first] : m_firstRow) {
        const TaskLane *before = previous.cachedTasks.find(TaskStatus(stage));
        const TaskLane *now = m_cache.cachedTasks.find(TaskStatus(stage));
        if (before == now)
            continue;
        const std::vector<TaskTableItem> &held = rows();
        int changedFirst = -1;
        int row = first;
        for (; row < int(held.size()) && held[std::size_t(row)].kind == TaskTableItem::Kind::position &&
               held[std::size_t(row)].stage == TaskStatus(stage);
             ++row) {
            const std::size_t position = std::size_t(held[std::size_t(row)].index);
            const TaskRow was = before && position < before->size() ? before->at(position) : TaskRow();
            const TaskRow is = now && position < now->size() ? now->at(position) : TaskRow();
            if (was != is) {
                if (changedFirst < 0)
                    changedFirst = row;
            } else if (changedFirst >= 0) {
                emit dataChanged(index(changedFirst), index(row - 1));
                changedFirst = -1;
            }
        }
        if (changedFirst >= 0)
            emit dataChanged(index(changedFirst), index(row - 1));
    }
}

} // namespace oz
