#pragma once
// The admin shell's navigation column on its navy panel, 220 points wide or 64 collapsed: the
// brand header with the collapse toggle, the workspace items with live counts from the default
// task cache, the pinned projects, the operations items ("Accounts" for administrators) and the
// Manage menu. It owns no navigation state: the shell hands it its inputs on every change and
// it reports each choice back through its actions; it renders only when an input changed.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_counts.h"
#include "screens/shell/admin_view.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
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
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    // What the sidebar asks of the shell.
    struct Actions {
        std::function<void(AdminView)> chooseView;
        std::function<void(std::optional<QString>)> chooseProject;
        std::function<void(const QString &)> togglePin;
        std::function<void(QStringList)> pinsLoaded;
        std::function<void()> toggleCollapsed;
    };

    AdminSidebar(tk::Ref ref, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~AdminSidebar() override;

    void render(const Inputs &inputs);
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
    void renderRows();
    void renderPinnedArea();
    void animateWidth(int target);
    QCoro::Task<> loadPinnedProjects();
    void openPinAnotherMenu();

    tk::Ref m_ref;
    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    bool m_pinsLoading = true;
    TaskCounts m_counts;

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
    SidebarNavItem *m_accounts;
    ManageMenu *m_manage;
    QVBoxLayout *m_column;
    QVariantAnimation *m_resize;
    // What the pinned area shows now, so that it is rebuilt only when that changes.
    std::optional<std::vector<std::tuple<QString, QString, QRgb, int, bool>>> m_pinnedShown;
    int m_pinnedMode = -1;
    bool m_pinnedCollapsed = false;
};

} // namespace oz
