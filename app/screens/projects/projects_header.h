#pragma once
// The projects workspace's header, shown in windows wider than 700 points: the folder icon,
// "Projects" and the number of all projects handed over (from 1), and at the right the "List"
// and "Grid" toggles of the view mode.
#include "components/screen_theme.h"
#include "states/projects_view_mode.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class WorkspaceTab;

class ProjectsHeader final : public QWidget
{
    Q_OBJECT
public:
    ProjectsHeader(std::function<void(ProjectsViewMode)> chooseMode, ScreenTheme theme, QWidget *parent = nullptr);

    void render(int total, ProjectsViewMode mode);
    [[nodiscard]] QLabel *countPill() const { return m_count; }
    [[nodiscard]] WorkspaceTab *listToggle() const { return m_list; }
    [[nodiscard]] WorkspaceTab *gridToggle() const { return m_grid; }

private:
    ScreenTheme m_theme;
    QLabel *m_count;
    WorkspaceTab *m_list;
    WorkspaceTab *m_grid;
};

} // namespace oz
