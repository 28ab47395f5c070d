#pragma once
// The task browser of the production side: the tasks of one project or of all, as a table by
// status ("List"), the same with the production stages first ("Production"), or a board by stage
// group ("Board"). Wide windows get the project header with the mode tabs and, over the table,
// the column toolbar; windows 700 points wide or less get the phone bar and list, where
// production shows as list (the stored mode is kept). The body is a spinner while the counts
// load with no task held, the error view while the cache reports one, else the mode's body,
// which the view hosts and hands its inputs and its filter's cache. The view keeps no task: it
// watches the cache of its filter, the stored choices and the connection, announces realtime
// task changes as toasts, and sends its intents to the holders.
#include "change_events/connection_status.h"
#include "change_events/task_change_event.h"
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "screens/tasks/task_announcements.h"
#include "screens/tasks/task_mode_body.h"
#include "states/filtered_task_cache_state.h"
#include "states/project_index.h"
#include "states/task_list_prefs.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;

namespace oz {

class BoardInputsFeed;
class ColumnToolbar;
class TaskErrorView;
class TaskPhoneBar;
class TaskProjectHeader;

class TaskListView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhoneWidth = 700;

    // What the host hands the view; it hands new inputs whenever it likes.
    struct Inputs {
        std::vector<ProjectRow> projects;
        std::optional<QString> projectId;
        std::optional<int> selectedTaskId;
        std::function<void(int taskId, const QString &projectId)> onTaskSelected;
        // The host's side panel is open: the table has no resize gaps, the toolbar no picker.
        bool compact = false;
        std::function<void()> onCreateTask;
    };
    enum class Body { spinner, error, table, phoneList, board };

    TaskListView(tk::Ref ref, Inputs inputs, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    TaskListView(tk::Ref ref, Inputs inputs, TaskModeBodies bodies, ScreenTheme theme, QWidget *parent = nullptr);

    void setInputs(Inputs inputs);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    // The key of the cache the view reads: the project, nothing else.
    [[nodiscard]] TaskFilter filter() const;

    // The intents of the header's tabs and the phone bar, and of the error view.
    void setViewMode(TaskViewMode mode);
    void retry();

    [[nodiscard]] TaskViewMode viewMode() const { return m_prefs.viewMode; }
    [[nodiscard]] TaskViewMode shownMode() const;
    [[nodiscard]] bool isNarrow() const { return m_narrow; }
    [[nodiscard]] Body shownBody() const { return m_body; }
    [[nodiscard]] TaskProjectHeader *header() const { return m_header; }
    [[nodiscard]] TaskPhoneBar *phoneBar() const { return m_phoneBar; }
    [[nodiscard]] ColumnToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] TaskErrorView *errorView() const { return m_error; }
    // What the table would be handed now.
    [[nodiscard]] TaskBodyInputs bodyInputs() const;
    [[nodiscard]] int bodyRenders() const { return m_bodyRenders; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void watchCache();
    // What only the board reads: the user, the members and the stored choice of stages.
    void watchBoardInputs();
    void followWindowWidth();
    void renderChrome();
    void renderBody();
    void renderConnection();
    void announce(const TaskChangeEvent &event);
    [[nodiscard]] Body bodyFor() const;
    [[nodiscard]] TaskModeBody *bodyWidget(Body body);
    void indexProjects();

    tk::Ref m_ref;
    Inputs m_inputs;
    // The inputs' projects by id, built again only when the host hands other rows.
    ProjectIndex m_projects;
    TaskModeBodies m_bodies;
    ScreenTheme m_theme;
    TaskListPrefs m_prefs;
    FilteredTaskCacheState m_cache = FilteredTaskCacheState::initial();
    bool m_tasksHeld = false;
    std::optional<ConnectionStatus> m_connection;
    TaskAnnouncementWindow m_window;
    bool m_narrow = false;
    Body m_body = Body::spinner;
    int m_bodyRenders = 0;
    tk::ProviderSubscription m_cacheWatch;
    BoardInputsFeed *m_boardFeed = nullptr;
    QPointer<QWidget> m_watchedWindow;

    TaskProjectHeader *m_header;
    TaskPhoneBar *m_phoneBar;
    ColumnToolbar *m_toolbar;
    QStackedLayout *m_stack;
    QWidget *m_spinner;
    TaskErrorView *m_error;
    TaskModeBody *m_table = nullptr;
    TaskModeBody *m_phoneList = nullptr;
    TaskModeBody *m_board = nullptr;
};

} // namespace oz
