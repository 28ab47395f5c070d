/*
 * Flattens a task cache into one list of stage headings and tasks. setState() rebuilds the rows
 * from the whole state and notes the stages whose lanes are still to be loaded, which the owner
 * reads afterwards through unloadedStages(). data() answers from the rows built last, so nothing
 * here looks at the cache between two states.
 */
#include "screens/shell/phone/phone_task_list_model.h"

#include <QDateTime>
#include <QLocale>

namespace oz {
namespace {

int stageCount(const FilteredTaskCacheState &state, TaskStatus stage, const std::optional<QString> &projectId)
{
    if (projectId)
        return state.countOf(stage, *projectId);
    const auto perProject = state.totalCounts->find(stage);
    if (perProject == state.totalCounts->end())
        return 0;
    // Without a project the counts of all projects are added up: 3 in one and 2 in another give 5.
    int total = 0;
    for (const auto &[project, count] : perProject->second)
        total += count;
    return total;
}

} // namespace

QString PhoneTaskListRow::key() const
{
    // The prefixes keep the two kinds apart; a task with id 3 and a stage of value 3 would
    // otherwise share a key.
    return task ? QStringLiteral("task:%1").arg(task->id()) : QStringLiteral("stage:%1").arg(int(stage.status));
}

PhoneTaskListModel::PhoneTaskListModel(ProjectName projectName, QObject *parent)
    : RowListModel(&PhoneTaskListRow::key, [](const PhoneTaskListRow &row) { return row.task ? row.task->name : row.stage.label; },
                   parent)
    , m_projectName(std::move(projectName))
{
}

void PhoneTaskListModel::setState(const FilteredTaskCacheState &state, const std::optional<QString> &projectId,
                                  const std::vector<DesignStageInfo> &stages)
{
    std::vector<PhoneTaskListRow> rows;
    m_unloaded.clear();
    for (const DesignStageInfo &stage : stages) {
        const TaskLane *lane = state.cachedTasks.find(stage.status);
        const bool loaded = lane && lane->isLoaded();
        // A loaded lane's size wins over the counts, so a lane loaded empty loses its heading even
        // if the counts still name tasks. A lane not loaded with a count of 4 gives a heading with
        // 4 and no tasks under it.
        const int count = loaded ? int(lane->size()) : stageCount(state, stage.status, projectId);
        if (!loaded && count > 0)
            m_unloaded.push_back(stage.status);
        if (count == 0)
            continue;
        rows.push_back({stage, count, {}, {}});
        // The project name is stored in the row, so a renamed project shows after the next
        // setState().
        if (loaded)
            for (const TaskRow &task : lane->rows())
                rows.push_back({stage, 0, task, m_projectName ? m_projectName(task->projectId) : QString()});
    }
    setRows(std::move(rows));
}

QVariant PhoneTaskListModel::data(const QModelIndex &index, int role) const
{
    const PhoneTaskListRow *row = rowAt(index.row());
    if (!row || index.parent().isValid())
        return {};
    switch (role) {
    case HeadingRole:
        return !row->task;
    case TaskIdRole:
        return row->task ? QVariant(row->task->id()) : QVariant();
    case ProjectIdRole:
        return row->task ? row->task->projectId : QString();
    case StageRole:
        return QVariant::fromValue(row->stage.color);
    case StageLabelRole:
        return row->stage.label;
    case CountRole:
        return row->count;
    case DueRole:
        // The date is taken after the change to local time: 22:30 UTC on 3 May reads "4 May" at
        // UTC+2. The C locale keeps month names English on any system.
        return row->task && row->task->dueDate
                   ? QLocale::c().toString(row->task->dueDate->toQDateTime().toLocalTime().date(), QStringLiteral("d MMM"))
                   : QString();
    case ProjectNameRole:
        return row->projectName;
    default:
        return RowListModel::data(index, role);
    }
}

} // namespace oz
