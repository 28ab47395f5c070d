#pragma once
// The plain body the phone list shows for now: the stages of the view's filter in the mode's
// order (production stages first in production mode), each with its count from the cache, then
// its tasks as the cache holds them, a grey placeholder per position not loaded yet. It asks for
// the lanes of the stages it counts that are not loaded. A click on a task reports it. A list view over RowListModel, rows painted.
#include "components/screen_theme.h"
#include "screens/tasks/task_mode_body.h"

#include <set>

class QListView;

namespace oz {

struct StageListRow {
    enum class Kind { stage, task, placeholder };
    Kind kind = Kind::stage;
    TaskStatus stage = TaskStatus::pending;
    int position = 0;
    int count = 0;
    QString label; // a stage's
    TaskRow task;
    friend bool operator==(const StageListRow &, const StageListRow &) = default;
};

enum class StageListOrder { list, production };

// The rows for the cache's state: what the body shows, in order.
[[nodiscard]] std::vector<StageListRow> stageListRows(const FilteredTaskCacheState &cache, const std::optional<QString> &projectId,
                                                      StageListOrder order);

class TaskStageList final : public TaskModeBody
{
    Q_OBJECT
public:
    // A list whose order follows the inputs' production mode.
    TaskStageList(StageListOrder order, ScreenTheme theme, QWidget *parent = nullptr);
    ~TaskStageList() override;

    void render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache) override;
    [[nodiscard]] StageListOrder order() const { return m_order; }
    [[nodiscard]] QListView *view() const { return m_view; }
    [[nodiscard]] const std::vector<StageListRow> &rows() const;

private:
    class Model;
    class Delegate;

    StageListOrder m_order;
    ScreenTheme m_theme;
    TaskBodyInputs m_inputs;
    Model *m_model;
    Delegate *m_delegate;
    QListView *m_view;
    // The stages whose lane was asked for and has not come yet: each is asked for once.
    std::set<TaskStatus> m_asked;
};

} // namespace oz
