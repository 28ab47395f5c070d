/*
 * Builds the admin shell for a phone as four tabs and keeps pointers to the parts of them that
 * change later. State flows in through render(), the one place that assigns the stored state,
 * projects and user, and is passed on to the tabs that exist by then. What the user does flows out
 * through the Actions callbacks, so a choice shows here once a new state is rendered. Full pages,
 * such as a task or a managed screen, go onto the navigator found from this widget, and without
 * one they are not opened. The free functions at the top depend only on their arguments and supply
 * the picker's options, the Tasks title and the More rows.
 */
#include "screens/shell/admin_phone_layout.h"

#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_more_page.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/phone_kit/mobile_tab_page.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "components/phone_kit/mobile_task_detail_page.h"
#include "components/skeletons/overview_skeleton.h"
#include "core/args/create_task_args.h"
#include "core/args/route_names.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/materials/desktop_materials_management_screen.h"
#include "screens/printers/desktop_printer_management_screen.h"
#include "screens/people/clients_page.h"
#include "screens/people/employee_management_screen.h"
#include "screens/people/receptionist_dashboard.h"
#include "screens/people/manage_members_page.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/projects/project_modal.h"
#include "screens/reports/desktop_reports_screen.h"
#include "screens/settings/settings_page.h"
#include "screens/shell/accounting_module_opener.h"
#include "screens/shell/overview/overview_page.h"
#include "screens/shell/sidebar/manage_menu.h"
#include "screens/shell/workspace_switcher.h"
#include "screens/task_panel/detail_panel.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QPointer>
#include <QVBoxLayout>

namespace oz {
namespace {

// An empty selectedId equals no project id, so without a selection no project row is marked.
SheetOption<QString> projectOption(const Project &project, const std::optional<QString> &selectedId)
{
    return {.value = project.id(), .label = project.name, .colour = toQColor(project.color), .selected = selectedId == project.id()};
}

} // namespace

// Two passes over the same list do the ordering, and as the two tests are opposites each project
// lands in exactly one pass. With projects A, B, C and pins C, A the result is All projects, A, C,
// B: the order of the pins themselves has no effect, and a pinned id without a project adds
// nothing.
std::vector<SheetOption<QString>> phoneProjectOptions(const std::vector<ProjectRow> &projects, const QStringList &pinnedIds,
                                                      const std::optional<QString> &selectedId)
{
    // Marked only when nothing is selected. A selected id that is missing from the list therefore
    // leaves every option unmarked.
    std::vector<SheetOption<QString>> options{
        {.value = kAllProjectsValue, .label = QStringLiteral("All projects"), .selected = !selectedId.has_value()}};
    for (const ProjectRow &project : projects)
        if (pinnedIds.contains(project->id()))
            options.push_back(projectOption(*project, selectedId));
    for (const ProjectRow &project : projects)
        if (!pinnedIds.contains(project->id()))
            options.push_back(projectOption(*project, selectedId));
    return options;
}

QString phoneTasksTitle(const std::vector<ProjectRow> &projects, const std::optional<QString> &selectedId)
{
    if (selectedId)
        for (const ProjectRow &project : projects)
            if (project->id() == *selectedId)
                return project->name;
    return QStringLiteral("Tasks");
}

std::vector<MobileListSection> phoneMoreSections(bool isAdmin, const PhoneMoreActions &actions)
{
    std::vector<MobileListSection> sections{
        {QStringLiteral("Operations"),
         {{.icon = AppIcon::Printer, .tint = QColor::fromRgba(colours::kPrimary), .label = QStringLiteral("Printers"), .onTap = actions.openPrinters},
          {.icon = AppIcon::Inventory, .tint = QColor::fromRgba(colours::kWarning), .label = QStringLiteral("Materials"), .onTap = actions.openMaterials}}}};
    // isAdmin decides this section alone, and pushing it here places it between Operations and the
    // manage groups.
    if (isAdmin)
        sections.push_back({QStringLiteral("Finance"),
                            {{.icon = AppIcon::Receipt, .tint = QColor::fromRgba(colours::kSuccess), .label = QStringLiteral("Accounts"),
                              .onTap = actions.openAccounts}}});
    for (const ManageGroup &group : manageGroups()) {
        MobileListSection section{group.title, {}};
        // Each tap handler runs long after this loop has ended, so it holds its own copies of the
        // callback, the label and the view instead of references to the loop's item.
        for (const ManageItem &item : group.items)
            section.items.push_back({.icon = item.icon,
                                     .tint = QColor::fromRgba(colours::kInkMuted),
                                     .label = item.label,
                                     .onTap = [open = actions.openManaged, label = item.label, view = item.view] {
                                         // Calling an empty std::function throws, so a row without
                                         // a handler does nothing when tapped.
                                         if (open)
                                             open(label, view);
                                     }});
        sections.push_back(std::move(section));
    }
    return sections;
}

// Each tab carries a function that builds its page and stores the pointers render() updates later.
// The order of the tabs is their index, as used by selectTab and phoneTab: 0 Overview, 1 Tasks, 2
// Projects, 3 More. Moving a tab means changing the numbers that refer to it.
AdminPhoneLayout::AdminPhoneLayout(tk::Ref ref, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_actions(std::move(actions)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("phoneLayout"));
    const MobileBarIcon newTask{QStringLiteral("⊕"), QStringLiteral("+"), [this] { openCreateTask(); },
                                QStringLiteral("New task"), true};
    std::vector<MobileTab> tabs{
        {QStringLiteral("Overview"), AppIcon::BarChart, AppIcon::BarChart, AppIcon::BarChart, AppIcon::BarChart,
         [this, newTask] {
             // The host stays in the tab for good while renderOverview() swaps its single child,
             // so the tab page need not know whether the placeholder or the real page is inside.
             m_overviewHost = new QWidget;
             m_overviewHost->setObjectName(QStringLiteral("phoneOverview"));
             (new QVBoxLayout(m_overviewHost))->setContentsMargins(0, 0, 0, 0);
             // A new host is empty, so the flag has to be cleared before rendering. Left true, it
             // would make renderOverview() return at once and leave the tab blank.
             m_overviewShowsPage = false;
             renderOverview();
             return new MobileTabPage(QStringLiteral("Overview"), {newTask}, m_overviewHost, m_theme);
         }},
        {QStringLiteral("Tasks"), AppIcon::Checklist, AppIcon::Checklist, AppIcon::Assignment, AppIcon::Assignment,
         [this] {
             // The list starts from the state of the latest render(), so it has its filter at once
             // and does not wait for the next one.
             m_taskList = new TaskListView(m_ref, taskListInputs(), m_theme);
             m_tasksPage = new MobileTabPage(tasksTitle(), tasksActions(), m_taskList, m_theme);
             return m_tasksPage;
         }},
        {QStringLiteral("Projects"), AppIcon::FolderOpen, AppIcon::FolderOpen, AppIcon::FolderOpen, AppIcon::FolderOpen,
         [this] {
             const MobileBarIcon newProject{QStringLiteral("⊞"), QStringLiteral("⊞"),
                                            [this] { (void)showProjectModal(this, m_ref); },
                                            QStringLiteral("New project"), false};
             m_projectList = new DesktopProjectsScreen(
                 m_ref,
                 {.open =
                      [this](const QString &projectId) {
                          // Opening a project shows its tasks.
                          if (m_actions.chooseProject)
                              m_actions.chooseProject(projectId);
                          // Index 1 is the Tasks tab. The project is reported before the tab, so
                          // the filter has been asked for by the time the list is.
                          if (m_actions.selectTab)
                              m_actions.selectTab(1);
                      },
                  .pin =
                      [this](const QString &projectId) {
                          if (m_actions.togglePin)
                              m_actions.togglePin(projectId);
                      }},
                 m_theme);
             // render() reaches this screen only after it exists, so the projects stored so far
             // are handed over here.
             m_projectList->setProjects(m_projects);
             return new MobileTabPage(QStringLiteral("Projects"), {newProject}, m_projectList, m_theme);
         }},
        {QStringLiteral("More"), AppIcon::EllipsisCircle, AppIcon::EllipsisCircle, AppIcon::MoreDots, AppIcon::MoreDots,
         [this] { return morePage(); }},
    };
    // No state has been rendered yet, so phoneTab is still its default of 0. A tap is only
    // reported: the stored index changes with the next render().
    m_tabs = new MobileTabShell(std::move(tabs), m_state.phoneTab, [this](int index) {
        if (m_actions.selectTab)
            m_actions.selectTab(index);
    }, m_theme, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tabs);
}

void AdminPhoneLayout::render(const AdminShellState &state, const std::vector<ProjectRow> &projects, const std::optional<User> &user)
{
    // The copies come first because tasksTitle(), tasksActions(), taskListInputs() and
    // renderOverview() read the members, not the arguments. It also means that a tab built from
    // setIndex() onwards starts with the new state.
    m_state = state;
    m_projects = projects;
    m_user = user;
    m_tabs->setIndex(state.phoneTab);
    // The page and its list are created together in the Tasks builder, so one check covers both
    // pointers.
    if (m_tasksPage) {
        m_tasksPage->setTitle(tasksTitle());
        m_tasksPage->setActions(tasksActions());
        m_taskList->setInputs(taskListInputs());
    }
    if (m_morePage)
        m_morePage->setUser(user);
    if (m_projectList)
        m_projectList->setProjects(m_projects);
    // renderOverview() uses the host without checking it, so it may run only once the Overview tab
    // has been built.
    if (m_overviewHost)
        renderOverview();
}

void AdminPhoneLayout::renderOverview()
{
    // Two cases need no work: the real page is already there, or the shell is still loading and
    // the placeholder is. Traced from the start: loading with an empty host adds the skeleton,
    // loading again returns here, loading finished replaces the skeleton with the page, and each
    // later call returns, even if loading becomes true again.
    if (m_overviewShowsPage || (m_overviewHost->layout()->count() > 0 && m_state.loading))
        return;
    // takeAt() hands over the layout item only; the widget stays a child of the host. Both are
    // deleted, or the old placeholder would remain beneath the page.
    while (QLayoutItem *item = m_overviewHost->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_overviewShowsPage = !m_state.loading;
    // The two classes are unrelated pointer types, so one side is cast to QWidget to give the
    // conditional a common type.
    m_overviewHost->layout()->addWidget(m_overviewShowsPage ? static_cast<QWidget *>(new OverviewPage(m_ref, m_theme))
                                                            : new OverviewSkeleton(m_theme));
}

void AdminPhoneLayout::openTask(int taskId, const QString &projectId)
{
    tk::launch(this, openTaskFlow(taskId, projectId));
}

// projectId is taken by value so that the coroutine owns it: a reference could outlive the
// caller's string once the coroutine is suspended.
QCoro::Task<> AdminPhoneLayout::openTaskFlow(int taskId, QString projectId)
{
    // Checked before anything is reported, so the shell is not told of an open task that has no
    // page.
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        co_return;
    // An empty id is reported as no project at all, not as a project with an empty name.
    if (m_actions.openTask)
        m_actions.openTask(taskId, projectId.isEmpty() ? std::nullopt : std::optional<QString>(projectId));
    // The cache the desktop reads: the selected project's, or the organization's.
    const TaskFilter filter = m_state.selectedProjectId ? TaskFilter{.projectId = projectId} : TaskFilter{};
    // The task's lookup, its loader and showTask capture this copy instead of the layout. The
    // filter is copied too, so a page that is already open keeps its cache key when the selected
    // project changes.
    tk::Ref ref = m_ref;
    // The panel leaves with the page, and a change made in it loads the task again.
    auto showTask = [ref, theme = m_theme](MobileTaskDetailPage &page, QWidget *shown, const TaskRow &task) -> QWidget * {
        // A panel that is already showing gets the new task in place and is kept. Only when
        // something else is shown, or nothing, is a new panel built.
        if (auto *panel = qobject_cast<DetailPanel *>(shown)) {
            panel->setTask(task);
            return panel;
        }
        // The QPointer turns null when the page is destroyed, so a panel callback that arrives
        // late neither reloads nor pops anything.
        const QPointer<MobileTaskDetailPage> reloading(&page);
        const auto reload = [reloading] {
            if (reloading)
                reloading->reload();
        };
        return new DetailPanel(ref, task,
                               {.onClose = [reloading] {
                                    if (tk::Navigator *navigator = reloading ? tk::Navigator::of(reloading) : nullptr)
                                        navigator->pop();
                                },
                                .onTaskChanged = reload,
                                .onReload = reload},
                               theme);
    };
    // The task as the panel shows it comes first: after a change made there, the filter's lane
    // may no longer hold the task.
    const auto shownTask = [ref, filter, taskId] {
        const TaskRow shown = ref.read(taskCacheProvider(TaskFilter{})).shownTask(taskId);
        return shown ? shown : ref.read(taskCacheProvider(filter)).getLocalTask(taskId);
    };
    auto *page = new MobileTaskDetailPage(shownTask,
                                          [ref, filter, taskId] { return ref.notifier(taskCacheProvider(filter)).getTaskById(taskId); },
                                          std::move(showTask), [this] { update(); }, m_theme);
    // The title for the way back is read once, here, and names the project or "Tasks" as it was
    // when the task was opened.
    auto *frame = new MobilePushedPage({.body = page, .previousPageTitle = tasksTitle()}, m_theme);
    // One way back: the page's bar while the placeholder shows (a task that never loads still
    // leaves), the panel's own back control once it is there.
    const auto showBar = [bar = frame->bar()](bool placeholder) { bar->setVisible(placeholder); };
    // The signal reports only later changes, so the first state of the bar is set by hand.
    showBar(page->showsPlaceholder());
    // The frame is the connection's context, so the connection ends with it and the captured bar
    // is not used after the frame is gone.
    connect(page, &MobileTaskDetailPage::placeholderShownChanged, frame, showBar);
    // The flow waits here while the page is up, so closing from the panel and going back from the
    // bar both end at the one closeTask report below.
    co_await tk::guarded(this, navigator->push(frame, QStringLiteral("/phone/task")));
    if (m_actions.closeTask)
        m_actions.closeTask();
}

QString AdminPhoneLayout::tasksTitle() const
{
    return phoneTasksTitle(m_projects, m_state.selectedProjectId);
}

// The filter icon depends on the selection, so render() asks for the whole list again instead of
// altering one icon.
std::vector<MobileBarIcon> AdminPhoneLayout::tasksActions()
{
    // The filled form while a project is selected, found or not.
    const bool filtered = m_state.selectedProjectId.has_value();
    return {{filtered ? QStringLiteral("⏷") : QStringLiteral("⛛"), filtered ? QStringLiteral("⏷") : QStringLiteral("≡"),
             [this] { pickProject(); }, QStringLiteral("Filter by project"), false},
            {QStringLiteral("⊕"), QStringLiteral("+"), [this] { openCreateTask(); }, QStringLiteral("New task"),
             true}};
}

TaskListView::Inputs AdminPhoneLayout::taskListInputs()
{
    // These are the values of this moment. The list learns of a new project, filter or selected
    // task only when render() passes fresh inputs.
    return {.projects = m_projects,
            .projectId = m_state.selectedProjectId,
            .selectedTaskId = m_state.selectedTaskId,
            .onTaskSelected = [this](int taskId, const QString &projectId) { openTask(taskId, projectId); },
            .compact = false,
            .onCreateTask = [this] { openCreateTask(); }};
}

void AdminPhoneLayout::pickProject()
{
    tk::launch(this, pickProjectFlow());
}

QCoro::Task<> AdminPhoneLayout::pickProjectFlow()
{
    const std::optional<QString> value = co_await tk::guarded(
        this, showAdaptiveOptions(this, phoneProjectOptions(m_projects, m_state.pinnedProjectIds, m_state.selectedProjectId),
                                  QStringLiteral("Show tasks from")));
    // No value means the picker was left without a choice, and the filter stays as it is. That
    // differs from choosing "All projects", which does arrive as a value.
    if (!value || !m_actions.chooseProject)
        co_return;
    // The marker is turned back into an empty optional: "__all__" clears the filter, while an id
    // such as "p7" is passed on unchanged.
    m_actions.chooseProject(*value == kAllProjectsValue ? std::nullopt : std::optional<QString>(*value));
}

void AdminPhoneLayout::openCreateTask()
{
    // Without a selected project the arguments carry an empty string, as they have no optional to
    // leave unset.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->pushNamed(routes::kDesktopDesignCreateTask, CreateTaskArgs{m_state.selectedProjectId.value_or(QString())});
}

QWidget *AdminPhoneLayout::morePage()
{
    // This struct is gone when the function returns; the rows keep working because
    // phoneMoreSections() copies the callbacks into them.
    const PhoneMoreActions actions{
        .openPrinters = [this] { pushPage(QStringLiteral("Printers"), new DesktopPrinterManagementScreen(m_ref, m_theme)); },
        .openMaterials =
            [this] {
                pushPage(QStringLiteral("Materials"),
                         new DesktopMaterialsManagementScreen(
                             m_ref,
                             [this] {
                                 // Reports is opened from within Materials, so its way back is
                                 // labelled with that page and not with the default, More.
                                 pushPage(QStringLiteral("Reports"), new DesktopReportsScreen(m_ref, m_theme),
                                          QStringLiteral("Materials"));
                             },
                             m_theme));
            },
        .openAccounts = [this] { tk::launch(this, openAccountingModule(this, m_ref)); },
        .openManaged =
            [this](const QString &label, AdminView view) {
                // A new managed view needs its own branch before the last one, which takes every
                // view not named above it.
                if (view == AdminView::settings)
                    pushPage(label, new settings::SettingsPage(m_ref, m_theme));
                else if (view == AdminView::team)
                    pushPage(label, new people::ManageMembersPage(m_ref, m_theme));
                else if (view == AdminView::clients)
                    pushPage(label, new people::ClientsPage(m_ref, m_theme));
                else if (view == AdminView::employees)
                    pushPage(label, new people::EmployeeManagementScreen(m_ref, m_theme));
                else // the attendance desk, the last of the managed pages
                    pushPage(label, new people::ReceptionistDashboard(m_ref, m_theme));
            },
    };
    // The sections follow the role the user had when the tab was first opened.
    m_morePage = new MobileMorePage(phoneMoreSections(m_user && m_user->isAdmin(), actions), m_user,
                                    [this] { return m_ref.notifier(signOutNotifierProvider).signOut(); }, m_theme);
    return m_morePage;
}

void AdminPhoneLayout::pushPage(const QString &title, QWidget *content, const QString &previousPageTitle)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator) {
        // Callers create the content without a parent before calling, so when there is no
        // navigator to take it, it has to be deleted here.
        delete content;
        return;
    }
    (void)navigator->push(new MobilePushedPage({.title = title, .body = content, .previousPageTitle = previousPageTitle}, m_theme), title);
}

} // namespace oz
