#pragma once
// The design team's board ("/desktop/design-dashboard"): the dark sidebar with the two views,
// the projects and the team, the top bar with the search and the quick filters, the design
// tasks (pending up to printingCompleted) as the task board or the task list, and the detail
// panel of the selected task sliding in at the right. The page owns only its view state
// (project, task, filter, view, search); the tasks, projects and members come from the holders
// and are worked out again at every rebuild. The filter and the search decide only whether the
// board or the empty project view shows: the board and the list draw their own tasks. On opening
// it loads projects, materials, tasks, today's schedule and the members one after another; a
// failed load ends the sequence and the page shows what the holders hold.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "core/models/user.h"
#include "screens/design_dashboard/design_dashboard_rules.h"
#include "states/filtered_task_cache_state.h"
#include "states/load_phase.h"
#include "states/project_index.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>
#include <vector>

class QStackedLayout;

namespace oz {

class BoardInputsFeed;
class BoardView;
class ClockTween;
class DesignSidebar;
class DesignTopbar;
class DetailPanel;
class ProjectEmptyState;
class TaskListView;

class DesignDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDetailWidth = 400;
    static constexpr std::chrono::milliseconds kDetailSlide{220};

    explicit DesignDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DesignDashboardScreen() override;

    // The page's intents, as its parts send them.
    void selectProject(std::optional<QString> projectId);
    void setViewMode(ViewMode mode);
    void setFilter(DesignTaskFilter filter);
    void setSearchText(const QString &text);
    void selectTask(int taskId);
    void closeDetail();
    // Opens the new-task dialog without waiting for it.
    void showTaskModal();
    void showProjectModal();

    [[nodiscard]] const std::optional<QString> &selectedProjectId() const { return m_selectedProjectId; }
    [[nodiscard]] const std::optional<int> &selectedTaskId() const { return m_selectedTaskId; }
    [[nodiscard]] DesignTaskFilter filter() const { return m_filter; }
    [[nodiscard]] ViewMode viewMode() const { return m_viewMode; }
    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    [[nodiscard]] std::vector<TaskRow> designTasks() const;
    [[nodiscard]] std::vector<TaskRow> visibleTasks() const;
    // One of the opening loads is in flight in its holder.
    [[nodiscard]] bool isLoading() const
    {
        return together({m_projectsPhase, m_materialsPhase, m_tasksPhase, m_todayPhase, m_membersPhase}).isLoading();
    }

    [[nodiscard]] DesignSidebar *sidebar() const { return m_sidebar; }
    [[nodiscard]] DesignTopbar *topbar() const { return m_topbar; }
    [[nodiscard]] QWidget *detailArea() const { return m_detailArea; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> runLoads();
    void render();
    void renderMain(const std::vector<TaskRow> &visible);
    void renderBoard();
    void renderDetail(const std::vector<TaskRow> &designTasks);
    void watchBoardCache();
    // The panel reported that it moved the selected task's stage.
    void advanceTask();
    [[nodiscard]] TaskFilter boardKey() const { return TaskFilter{.projectId = m_selectedProjectId}; }

    tk::Ref m_ref;
    ScreenTheme m_theme;
    // Whoever was signed in when the page was made; none during a sign-out's rebuild.
    std::optional<User> m_user;
    std::optional<QString> m_selectedProjectId;
    std::optional<int> m_selectedTaskId;
    DesignTaskFilter m_filter = DesignTaskFilter::all;
    ViewMode m_viewMode = ViewMode::board;
    QString m_searchText;
    // The holders' phases of the opening loads, as they were handed over.
    LoadPhase m_projectsPhase;
    LoadPhase m_materialsPhase;
    LoadPhase m_tasksPhase;
    LoadPhase m_todayPhase;
    LoadPhase m_membersPhase;
    bool m_focusTaken = false;

    std::vector<ProjectRow> m_projects;
    // The same projects by id, for the board, built once per project list.
    ProjectIndex m_projectIndex;
    std::vector<TaskRow> m_tasks;
    FilteredTaskCacheState m_boardCache = FilteredTaskCacheState::initial();
    tk::ProviderSubscription m_boardCacheWatch;
    BoardInputsFeed *m_boardFeed = nullptr;

    DesignSidebar *m_sidebar;
    DesignTopbar *m_topbar;
    QStackedLayout *m_main;
    BoardView *m_board = nullptr;
    TaskListView *m_list = nullptr;
    ProjectEmptyState *m_empty = nullptr;
    std::optional<QString> m_emptyName;
    QWidget *m_detailArea;
    DetailPanel *m_panel = nullptr;
    ClockTween *m_slide;
};

} // namespace oz
