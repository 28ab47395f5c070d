/*
 * Turns the page's inputs into one picture. The host's projects, the toolbar's filters and the
 * values watched from four providers are each stored in a member, and render() then works out the
 * sections again and hands them to the header, toolbar and list model before it picks the empty
 * state, table or grid. View mode, pins and deletions are never changed here directly: the request
 * goes out to a notifier, a host action or a dialog, and the page moves on when a watcher reports
 * the new value. Menu choices come back by project id and are checked against the model again.
 */
#include "screens/projects/desktop_projects_screen.h"

#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/pinned_projects_provider.h"
#include "providers/project_provider.h"
#include "providers/projects_view_mode_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/choice_menu.h"
#include "screens/projects/delete_project_dialog.h"
#include "screens/projects/project_grid.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/project_table.h"
#include "screens/projects/projects_empty_state.h"
#include "screens/projects/projects_header.h"
#include "screens/projects/projects_toolbar.h"

#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QStackedWidget>

namespace oz {
namespace {

// The `value` strings are the contract with onMenuChoice(), which compares them literally, so a
// renamed or added entry needs its branch there. Labels and the enabled state are a snapshot of
// the item taken when the menu opens.
std::vector<ChoiceMenuEntry> projectMenuEntries(const ProjectListItem &item)
{
    const bool pinned = item.pinned;
    return {
        {.value = QStringLiteral("open"), .label = QStringLiteral("Open project"), .icon = ChoiceMenuEntry::lineIcon(projectIcons::kOpenInNew)},
        {.value = QStringLiteral("toggle_pin"),
         .label = pinned ? QStringLiteral("Unpin from sidebar") : QStringLiteral("Pin to sidebar"),
         .icon = [pinned](QPainter &painter, const QRectF &box, const QColor &colour) { projectIcons::paintPin(painter, box, colour, pinned); }},
        {.value = QStringLiteral("copy_id"), .label = QStringLiteral("Copy project ID"), .icon = ChoiceMenuEntry::lineIcon(projectIcons::kCopy)},
        {},
        {.value = QStringLiteral("delete_id"),
         .label = item.deletable ? QStringLiteral("Delete project") : QStringLiteral("Delete (has tasks)"),
         .icon = ChoiceMenuEntry::lineIcon(projectIcons::kDelete),
         .enabled = item.deletable,
         .danger = true},
    };
}

} // namespace

DesktopProjectsScreen::DesktopProjectsScreen(tk::Ref ref, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new ProjectListModel(this))
    , m_header(new ProjectsHeader([this](ProjectsViewMode mode) { setViewMode(mode); }, m_theme))
    , m_toolbar(new ProjectsToolbar({.selectTab = [this](ProjectFilter tab) { selectTab(tab); },
                                     .search = [this](const QString &text) { setSearchText(text); },
                                     .choosePriority = [this](PriorityChoice priority) { setPriority(priority); }},
                                    m_theme))
    , m_bodies(new QStackedWidget)
    , m_empty(new ProjectsEmptyState([this] { clearFilters(); }, [this] { selectTab(ProjectFilter::all); }, m_theme))
{
    setObjectName(QStringLiteral("desktopProjectsScreen"));
    // The first page added to a QStackedWidget becomes its current one, so the empty state stands
    // there until render() picks a body. The table and grid join later, from body().
    m_bodies->addWidget(m_empty);
    using namespace tk::layout;
    Column{Spacing{space::k12}, m_header, m_toolbar, m_bodies}.attachTo(this);

    tk::launch(this, m_ref.notifier(projectsViewModeProvider).load());
    m_ref.watch(projectsViewModeProvider, this, [this](const ProjectsViewMode &mode) {
        m_mode = mode;
        render();
    });
    m_ref.watch(pinnedProjectsNotifierProvider, this, [this](const PinnedProjects &pins) {
        m_pinnedIds = pins.ids;
        render();
    });
    // Tasks matter here only through the projects they name. Three loaded tasks in two projects
    // give a set of two ids, and an edit that leaves that set unchanged, such as a new title,
    // causes no render.
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &tasks) {
        QSet<QString> named;
        for (const TaskRow &task : tasks.tasks)
            named.insert(task->projectId);
        if (named == m_marks.idsWithLoadedTasks)
            return;
        m_marks.idsWithLoadedTasks = std::move(named);
        render();
    });
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &projects) {
        // Compared as sets, so a mere change of order in the provider's ids does not render the
        // page again.
        QSet<QString> deleting(projects.deletingIds.begin(), projects.deletingIds.end());
        if (deleting == m_marks.deletingIds)
            return;
        m_marks.deletingIds = std::move(deleting);
        render();
    });
    // Must follow attachTo() above, because applyWidth() sets the margins through layout().
    applyWidth();
}

void DesktopProjectsScreen::setProjects(std::vector<ProjectRow> projects)
{
    if (projects == m_projects)
        return;
    m_projects = std::move(projects);
    render();
}

ChoiceMenu *DesktopProjectsScreen::openMenu() const
{
    return m_menu;
}

void DesktopProjectsScreen::selectTab(ProjectFilter tab)
{
    m_query.tab = tab;
    render();
}

void DesktopProjectsScreen::setSearchText(const QString &text)
{
    if (text == m_query.search)
        return;
    m_query.search = text;
    render();
}

void DesktopProjectsScreen::setPriority(PriorityChoice priority)
{
    m_query.priority = priority;
    render();
}

// Resets the search and the priority but keeps the chosen tab. The query's search is cleared here
// as well as the toolbar's field, so the result does not depend on clearSearch() reporting back
// through the search callback.
void DesktopProjectsScreen::clearFilters()
{
    m_toolbar->clearSearch();
    m_query.search.clear();
    m_query.priority = PriorityChoice::any;
    render();
}

// Leaves m_mode alone: the page switches once the view mode watcher in the constructor delivers
// the new mode.
void DesktopProjectsScreen::setViewMode(ProjectsViewMode mode)
{
    tk::launch(this, m_ref.notifier(projectsViewModeProvider).setMode(mode));
}

void DesktopProjectsScreen::togglePinCard(const QString &projectId)
{
    // The host may leave an action unset, and calling an empty std::function throws. The new pin
    // state arrives through the pins watcher, not from this call.
    if (m_actions.pin)
        m_actions.pin(projectId);
}

void DesktopProjectsScreen::showProjectMenu(const QString &projectId, const QPoint &globalTopLeft)
{
    const ProjectListItem *item = m_model->projectItem(projectId);
    // An id the model does not hold, or a project already being deleted, gets no menu.
    if (!item || item->deleting)
        return;
    auto *menu = new ChoiceMenu(projectMenuEntries(*item), m_theme, this);
    menu->setObjectName(QStringLiteral("projectMenu"));
    // Captures the id and not `item`, since render() can give the model new rows while the menu is
    // open.
    connect(menu, &ChoiceMenu::chosen, this, [this, projectId](const QString &choice) { onMenuChoice(projectId, choice); });
    // Held in a QPointer, so openMenu() gives null once the menu is destroyed.
    m_menu = menu;
    menu->popup(globalTopLeft);
}

// Looks the project up afresh, so the choice is judged by its present state and not by the one the
// menu was built from. If a task of the project loads while the menu is open and the item stops
// being deletable, "delete_id" does nothing.
void DesktopProjectsScreen::onMenuChoice(const QString &projectId, const QString &choice)
{
    // A project that left the list while its menu was open takes no choice.
    const ProjectListItem *item = m_model->projectItem(projectId);
    if (!item)
        return;
    if (choice == QLatin1String("open")) {
        if (m_actions.open)
            m_actions.open(projectId);
    } else if (choice == QLatin1String("toggle_pin")) {
        togglePinCard(projectId);
    } else if (choice == QLatin1String("copy_id")) {
        QGuiApplication::clipboard()->setText(projectId);
        AppToast::show(QStringLiteral("Project ID copied"), ToastTone::info, {.icon = ToastIcon::tickCircle});
    } else if (choice == QLatin1String("delete_id") && item->deletable) {
        (void)DeleteProjectDialog::show(this, m_ref, item->project);
    }
}

// Gives the widget for the current mode, making it on first use. Each view is made at most once
// and stays in the stack, which becomes its parent, so switching modes back and forth returns to
// the same widget.
QWidget *DesktopProjectsScreen::body()
{
    const ProjectItemActions actions{.open = [this](const QString &id) { if (m_actions.open) m_actions.open(id); },
                                     .togglePin = [this](const QString &id) { togglePinCard(id); },
                                     .menu = [this](const QString &id, const QPoint &at) { showProjectMenu(id, at); }};
    if (m_mode == ProjectsViewMode::grid) {
        if (!m_grid) {
            m_grid = new ProjectGrid(m_model, actions, m_theme);
            m_bodies->addWidget(m_grid);
        }
        return m_grid;
    }
    if (!m_table) {
        m_table = new ProjectTable(m_model, actions, m_theme);
        m_bodies->addWidget(m_table);
    }
    return m_table;
}

// The order matters: the sections come first because the toolbar's counts and the model's rows are
// taken from them, and the model is filled before body() so that a view made there starts on
// current rows.
void DesktopProjectsScreen::render()
{
    m_sections = projectSections(m_projects, m_query, m_pinnedIds);
    // The header gets the count of all projects, whatever the filters: with 12 projects and a
    // search that matches 3, it is given 12.
    m_header->render(int(m_projects.size()), m_mode);
    m_toolbar->render(m_query, m_sections.tabCounts);
    m_model->setRows(projectListItems(m_sections, m_marks));
    // Returning here also means that no table or grid is made while there is nothing to list.
    if (m_sections.empty()) {
        m_empty->render(projectsEmptyLook(m_query));
        m_bodies->setCurrentWidget(m_empty);
        return;
    }
    m_bodies->setCurrentWidget(body());
}

void DesktopProjectsScreen::applyWidth()
{
    // Measures the window and not this widget, so whatever else shares the window does not count.
    // At 700 the layout is still narrow; at 701 it is wide.
    const bool wide = window()->width() > kNarrowMaxWidth;
    m_header->setVisible(wide);
    m_toolbar->setWide(wide);
    const int side = wide ? space::k24 : space::k16;
    layout()->setContentsMargins(side, wide ? space::k20 : space::k12, side, wide ? space::k20 : space::k12);
}

void DesktopProjectsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

void DesktopProjectsScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
