#pragma once
// The phone Tasks tab's rows over one paged task cache: for each stage the user sees, in table
// order, a heading with the stage's count and then the tasks of its lane once loaded. Stages
// that hold nothing are left out. The list is rebuilt from each state the cache publishes.
#include "components/stage_table.h"
#include "states/filtered_task_cache_state.h"

#include <QAbstractListModel>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class PhoneTaskListModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { HeadingRole = Qt::UserRole + 1, TaskIdRole, ProjectIdRole, StageRole, CountRole, DueRole, ProjectNameRole, StageLabelRole };
    using ProjectName = std::function<QString(const QString &projectId)>;

    explicit PhoneTaskListModel(ProjectName projectName = {}, QObject *parent = nullptr);

    // `stages` in the order shown; `projectId` is the cache's project, none for all.
    void setState(const FilteredTaskCacheState &state, const std::optional<QString> &projectId,
                  const std::vector<DesignStageInfo> &stages);
    // Stages that hold tasks by the counts but whose lane is not loaded.
    [[nodiscard]] const std::vector<TaskStatus> &unloadedStages() const { return m_unloaded; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row {
        DesignStageInfo stage;
        int count = 0;  // headings
        TaskRow task;   // tasks; null for a heading
    };

    ProjectName m_projectName;
    std::vector<Row> m_rows;
    std::vector<TaskStatus> m_unloaded;
};

} // namespace oz
