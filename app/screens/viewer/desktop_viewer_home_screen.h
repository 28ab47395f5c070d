#pragma once
// The member home: the desktop home of a signed-in member whose role has no workspace of its
// own. It loads the projects and then every task once, and shows the projects that still have
// open work, one card each, beside a sidebar that narrows the body to one of them, while a
// banner says that a role is yet to be assigned. It watches both lists with their holders' load
// phases and the signed-in user, so every change of a project, a task or the user redraws it;
// the spinner stands until both lists are loaded. At phone width (700 points or
// less) the sidebar steps aside and the body wraps to the window.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class MemberHomeBody;
class MemberSidebar;
class MemberTopBar;
class ProgressRing;

class DesktopViewerHomeScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhoneMaxWidth = 700;

    explicit DesktopViewerHomeScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_bodyShown; }
    [[nodiscard]] const std::optional<QString> &selectedProjectId() const { return m_selectedProjectId; }
    // None for all projects.
    void selectProject(std::optional<QString> projectId);
    [[nodiscard]] MemberSidebar *sidebar() const { return m_sidebar; }
    [[nodiscard]] MemberHomeBody *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> signOut();
    void render();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    LoadPhase m_projectsPhase;
    LoadPhase m_tasksPhase;
    // Once both lists have loaded the body stays, through later loads (a reconnect's) too.
    bool m_bodyShown = false;
    std::optional<QString> m_selectedProjectId;
    std::vector<ProjectRow> m_projects;
    std::vector<TaskRow> m_tasks;
    MemberSidebar *m_sidebar;
    MemberTopBar *m_topBar;
    MemberHomeBody *m_body;
    ProgressRing *m_spinner;
};

} // namespace oz
