#pragma once
// The phone Tasks tab's rows over one paged task cache: for each stage the user sees, in table
// order, a heading with the stage's count and then the tasks of its lane once loaded. Stages
// that hold nothing are left out. Each state the cache publishes is diffed into the rows shown,
// a heading matched by its stage and a task by its id, so the list keeps its scroll place.
#include "components/row_list_model.h"
#include "components/stage_table.h"
#include "states/filtered_task_cache_state.h"

#include <functional>
#include <optional>
#include <vector>

namespace oz {

// A stage's heading with its count, or one task of the stage's lane.
struct PhoneTaskListRow {
    DesignStageInfo stage;
    int count = 0;       // headings
    TaskRow task;        // tasks; null for a heading
    QString projectName; // tasks: the name of the task's project, as the list names it

    [[nodiscard]] QString key() const;
    friend bool operator==(const PhoneTaskListRow &, const PhoneTaskListRow &) = default;
};

class PhoneTaskListModel final : public RowListModel<PhoneTaskListRow, QString>
{
public:
    enum Role { HeadingRole = Qt::UserRole + 1, TaskIdRole, ProjectIdRole, StageRole, CountRole, DueRole, ProjectNameRole, StageLabelRole };
    using ProjectName = std::function<QString(const QString &projectId)>;

    explicit PhoneTaskListModel(ProjectName projectName = {}, QObject *parent = nullptr);

    // `stages` in the order shown; `projectId` is the cache's project, none for all.
    void setState(const FilteredTaskCacheState &state, const std::optional<QString> &projectId,
                  const std::vector<DesignStageInfo> &stages);
    // Stages that hold tasks by the counts but whose lane is not loaded.
    [[nodiscard]] const std::vector<TaskStatus> &unloadedStages() const { return m_unloaded; }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    ProjectName m_projectName;
    std::vector<TaskStatus> m_unloaded;
};

} // namespace oz
