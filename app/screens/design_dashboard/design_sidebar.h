#pragma once
// The design dashboard's dark sidebar, 220 points wide: the brand header, the two workspace
// views ("Board" with the count of design tasks not yet client approved, "List"), the projects
// with their design task counts ("All projects" first), "New Project", and the design team.
// It holds what the page last handed it and sends every choice back to the page.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "core/models/member.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "screens/design_dashboard/design_project_row_delegate.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListView;
class QVBoxLayout;

namespace oz {

class DesignNavItem;
class RoleButton;

class DesignSidebar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 220;
    static constexpr int kHeaderHeight = 52;

    struct Inputs {
        std::vector<ProjectRow> projects;
        std::vector<TaskRow> designTasks;
        std::optional<QString> selectedProjectId;
        ViewMode viewMode = ViewMode::board;
    };
    struct Actions {
        std::function<void(std::optional<QString> projectId)> onProject;
        std::function<void(ViewMode mode)> onViewMode;
        std::function<void()> onNewProject;
    };

    explicit DesignSidebar(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    void setMembers(const std::vector<Member> &members);

    [[nodiscard]] DesignNavItem *boardItem() const { return m_board; }
    [[nodiscard]] DesignNavItem *listItem() const { return m_list; }
    [[nodiscard]] QListView *projectList() const { return m_projectList; }
    [[nodiscard]] DesignProjectRows *projectRows() const { return m_rows; }
    [[nodiscard]] RoleButton *newProjectButton() const { return m_newProject; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();

    Actions m_actions;
    ScreenTheme m_theme;
    DesignNavItem *m_board;
    DesignNavItem *m_list;
    DesignProjectRows *m_rows;
    QListView *m_projectList;
    RoleButton *m_newProject;
    QVBoxLayout *m_team;
    std::vector<Member> m_members;
};

} // namespace oz
