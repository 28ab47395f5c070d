#pragma once
// The admin shell's navigation column on its navy panel, 220 points wide or 64 collapsed: the
// brand header with the collapse toggle, the workspace items with live counts from the default
// task cache, the pinned projects, the operations items ("Accounts" for administrators) and the
// Manage menu. It keeps nothing of the session: the shell hands it its inputs and the live
// figures on every change and it reports each choice back through its actions; it renders only
// when an input changed, in place.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_counts.h"
#include "screens/shell/admin_view.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;
class QVBoxLayout;

namespace oz {

class DottedPinButton;
class ManageMenu;
class PinMenu;
class SidebarLabel;
class SidebarNavItem;
class SidebarRow;

class AdminSidebar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 220;
    static constexpr int kCollapsedWidth = 64;
    static constexpr int kResizeMs = 200;

    struct Inputs {
        AdminView currentView = AdminView::overview;
        std::optional<QString> selectedProjectId;
        std::vector<ProjectRow> projects;
        bool loading = true;
        QStringList pinnedProjectIds;
        bool collapsed = false;
        bool showsAccounts = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    // What changes under the column without counting as a render of it: the default task
    // cache's counts, and whether the stored pins have been read.
    struct Live {
        TaskCounts counts;
        bool pinsLoaded = false;
        friend bool operator==(const Live &, const Live &) = default;
    };

    // What the sidebar asks of the shell.
    struct Actions {
        std::function<void(AdminView)> chooseView;
        // The view over one project (none: all of them), as one choice: the view does not
        // change twice, nor is a screen built for a state the second change replaces.
        std::function<void(std::optional<QString> projectId, AdminView view)> chooseProjectView;
        std::function<void(const QString &)> togglePin;
        std::function<void()> toggleCollapsed;
        std::function<void()> openAccounts;
    };

    explicit AdminSidebar(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~AdminSidebar() override;

    void render(const Inputs &inputs);
    void setLive(const Live &live);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    // How often the inputs changed and the column was rendered again.
    [[nodiscard]] int renders() const { return m_renders; }

    // The pinned projects shown, in the project list's order: pinned and in the list.
    [[nodiscard]] std::vector<ProjectRow> shownPinnedProjects() const;
    [[nodiscard]] std::vector<ProjectRow> unpinnedProjects() const;
    // The navigation row labelled `label`, or null.
    [[nodiscard]] SidebarNavItem *item(const QString &label) const;
    // The menu of the plus button, as it would open now (not shown).
    [[nodiscard]] PinMenu *buildPinAnotherMenu(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class PinnedMode { nothing, skeleton, rows, dotted };

    void renderRows();
    void renderPinnedArea();
    // The area's content for a new mode, built once for it.
    void showPinnedMode(PinnedMode mode);
    // The rows of the shown pins, their looks set in place; rows are added or dropped only as
    // the number of pins changes, and made again only in the other form (collapsed or not).
    void renderPinnedRows(const std::vector<ProjectRow> &shown);
    // A row for a pin, given its look by renderPinnedRows.
    [[nodiscard]] SidebarRow *newPinnedRow();
    void animateWidth(int target);
    void openPinAnotherMenu();

    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    Live m_live;
    int m_renders = 0;

    QWidget *m_header;
    QWidget *m_brandText;
    QWidget *m_toggle;
    SidebarLabel *m_workspaceLabel = nullptr;
    SidebarNavItem *m_overview;
    SidebarNavItem *m_projectsItem;
    SidebarNavItem *m_activeTasks;
    QWidget *m_projectsSkeleton = nullptr;
    QWidget *m_activeTasksSkeleton = nullptr;
    QWidget *m_pinnedHeading;
    QWidget *m_plusButton;
    QWidget *m_pinnedArea;
    SidebarNavItem *m_printers;
    SidebarNavItem *m_materials;
    SidebarNavItem *m_accounts;
    ManageMenu *m_manage;
    QVBoxLayout *m_column;
    QVariantAnimation *m_resize;
    std::optional<PinnedMode> m_pinnedMode;
    QWidget *m_pinnedContent = nullptr;
    // Mode rows: the column of the rows, the rows and the project each stands for.
    QVBoxLayout *m_pinnedColumn = nullptr;
    std::vector<SidebarRow *> m_pinnedRows;
    std::vector<QString> m_pinnedRowIds;
    bool m_pinnedRowsCollapsed = false;
    // The plus button's menu, kept between openings and given the projects then.
    PinMenu *m_pinAnotherMenu = nullptr;
};

} // namespace oz
