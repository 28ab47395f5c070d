#pragma once
// The projects workspace: the admin shell's projects view and its phone layout's "Projects"
// tab. It lists the projects its host hands over as a table or a grid, split into the pinned
// projects and the others, behind three completion tabs, a search over project and client
// names and a priority filter. It fetches nothing: the host passes the project holder's list,
// opens a project and pins one with its own actions; the page follows the session's pins,
// the table-or-grid choice, the loaded tasks (which keep a project from being deleted) and
// the projects being deleted. From a project's menu it copies the id and deletes the project.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "screens/projects/project_list_model.h"
#include "screens/projects/project_list_rules.h"
#include "states/projects_view_mode.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;

namespace oz {

class ChoiceMenu;
class ProjectGrid;
class ProjectTable;
class ProjectsEmptyState;
class ProjectsHeader;
class ProjectsToolbar;

class DesktopProjectsScreen final : public QWidget
{
    Q_OBJECT
public:
    // Windows up to this width have no header and a toolbar of two lines.
    static constexpr int kNarrowMaxWidth = 700;

    struct Actions {
        std::function<void(const QString &projectId)> open;
        // Pins or unpins the project (the shell's toggle, which stores the pins and says so).
        std::function<void(const QString &projectId)> pin;
    };

    DesktopProjectsScreen(tk::Ref ref, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The host's projects, in the holder's order.
    void setProjects(std::vector<ProjectRow> projects);

    [[nodiscard]] const ProjectQuery &query() const { return m_query; }
    [[nodiscard]] ProjectsViewMode viewMode() const { return m_mode; }
    [[nodiscard]] const QStringList &pinnedIds() const { return m_pinnedIds; }
    [[nodiscard]] const ProjectSections &sections() const { return m_sections; }
    [[nodiscard]] ProjectListModel *model() const { return m_model; }
    [[nodiscard]] ProjectsHeader *header() const { return m_header; }
    [[nodiscard]] ProjectsToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] ProjectsEmptyState *emptyState() const { return m_empty; }
    // Made when first shown.
    [[nodiscard]] ProjectTable *table() const { return m_table; }
    [[nodiscard]] ProjectGrid *grid() const { return m_grid; }
    [[nodiscard]] ChoiceMenu *openMenu() const;

    void selectTab(ProjectFilter tab);
    void setSearchText(const QString &text);
    void setPriority(PriorityChoice priority);
    void clearFilters();
    void setViewMode(ProjectsViewMode mode);
    void togglePinCard(const QString &projectId);
    // The project's menu with its top-left corner at `globalTopLeft`.
    void showProjectMenu(const QString &projectId, const QPoint &globalTopLeft);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void applyWidth();
    void onMenuChoice(const QString &projectId, const QString &choice);
    [[nodiscard]] QWidget *body();

    tk::Ref m_ref;
    Actions m_actions;
    ScreenTheme m_theme;
    std::vector<ProjectRow> m_projects;
    ProjectQuery m_query;
    ProjectsViewMode m_mode = ProjectsViewMode::list;
    QStringList m_pinnedIds;
    ProjectItemMarks m_marks;
    ProjectSections m_sections;
    ProjectListModel *m_model;
    ProjectsHeader *m_header;
    ProjectsToolbar *m_toolbar;
    QStackedWidget *m_bodies;
    ProjectsEmptyState *m_empty;
    ProjectTable *m_table = nullptr;
    ProjectGrid *m_grid = nullptr;
    QPointer<ChoiceMenu> m_menu;
};

} // namespace oz
