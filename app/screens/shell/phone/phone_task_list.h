#pragma once
// The phone Tasks tab's body: the tasks of the selected project (or of all projects) by stage,
// painted rows over the paged task cache of that project's filter. Lanes that hold tasks are
// loaded as the counts name them; a tap on a task opens it. The phone layout hands it which
// stages the user sees and the projects' names.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "states/filtered_task_cache_state.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QLabel;

namespace oz {

class PhoneListView;
class PhoneTaskListModel;
enum class TaskStatus;

class PhoneTaskList final : public QWidget
{
    Q_OBJECT
public:
    using Open = std::function<void(int taskId, QString projectId)>;

    PhoneTaskList(tk::Ref ref, Open open, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Follows the cache of that project's filter; none for all projects.
    void setProject(std::optional<QString> projectId);
    // Every stage (an administrator's) or the design side's, and the projects the rows name.
    void setShown(bool allStages, std::vector<ProjectRow> projects);
    [[nodiscard]] PhoneTaskListModel *model() const { return m_model; }
    [[nodiscard]] PhoneListView *view() const { return m_view; }

private:
    void follow();
    void render(const FilteredTaskCacheState &state);
    [[nodiscard]] QString projectName(const QString &projectId) const;

    tk::Ref m_ref;
    Open m_open;
    ScreenTheme m_theme;
    std::optional<QString> m_projectId;
    bool m_allStages = false;
    std::vector<ProjectRow> m_projects;
    std::optional<FilteredTaskCacheState> m_cache;
    bool m_following = false;
    QPointer<QObject> m_subscription; // the watch of the current filter ends with it
    std::set<TaskStatus> m_requested;
    PhoneTaskListModel *m_model;
    PhoneListView *m_view;
    QLabel *m_empty;
};

} // namespace oz
