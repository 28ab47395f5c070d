/*
 * Keeps one screen current for the view in its inputs and replaces it at once or through a fade. A
 * render either hands the new inputs to the screen already shown or obtains another from
 * screenFor, which reuses a kept screen or builds one. During a fade the incoming screen is
 * already current and the old one waits in m_leaving, while a curtain above them draws pictures of
 * both. Ending the fade hides or deletes the old screen and removes the curtain. Screens and
 * curtain are held through QPointer, so a deleted one reads as null.
 */
#include "screens/shell/workspace_switcher.h"

#include "components/motion_curves.h"
#include "components/skeletons/overview_skeleton.h"
#include "screens/materials/desktop_materials_management_screen.h"
#include "screens/people/clients_page.h"
#include "screens/people/employee_management_screen.h"
#include "screens/people/receptionist_dashboard.h"
#include "screens/people/manage_members_page.h"
#include "screens/printers/desktop_printer_management_screen.h"
#include "screens/projects/desktop_project_overview_screen.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/reports/desktop_reports_screen.h"
#include "screens/settings/settings_page.h"
#include "screens/shell/cross_fade_curtain.h"
#include "screens/shell/inbox/inbox_view.h"
#include "screens/shell/overview/overview_page.h"

#include <QVariantAnimation>

#include <algorithm>

namespace oz {

WorkspaceSwitcher::WorkspaceSwitcher(tk::Ref ref, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("workspace"));
    // The animation's own value stays linear, and the easing is applied where it is read, here and
    // in resizeEvent. An easing curve set on the animation as well would be applied twice.
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { showFadeFrame(motion::easeInOutCubic(value.toDouble())); });
    // Qt emits finished when the animation runs to its end, not on stop(), which is why
    // crossFadeTo calls endFade itself.
    connect(m_fade, &QVariantAnimation::finished, this, [this] { endFade(); });
}

QString WorkspaceSwitcher::screenTitle(AdminView view)
{
    switch (view) {
    case AdminView::overview:
        return QStringLiteral("Overview");
    case AdminView::inbox:
        return QStringLiteral("Inbox");
    case AdminView::list:
        return QStringLiteral("Tasks");
    case AdminView::projects:
        return QStringLiteral("Projects");
    case AdminView::printers:
        return QStringLiteral("Printers");
    case AdminView::employees:
        return QStringLiteral("Employees");
    case AdminView::receptionist:
        return QStringLiteral("Attendance");
    case AdminView::team:
        return QStringLiteral("Team");
    case AdminView::clients:
        return QStringLiteral("Clients");
    case AdminView::settings:
        return QStringLiteral("Settings");
    case AdminView::inventory:
        return QStringLiteral("Materials");
    case AdminView::reports:
        return QStringLiteral("Reports");
    case AdminView::planning:
        return QStringLiteral("Planning Chart");
    }
    // Reached only by a value outside the cases above, which gets a null string.
    return {};
}

// This compares against m_inputs, so render must call it before storing the new inputs.
bool WorkspaceSwitcher::needsNewScreen(const Inputs &inputs) const
{
    if (!m_current || inputs.view != m_inputs.view)
        return true;
    // The overview's placeholder gives way to the page once the shell has loaded.
    return inputs.view == AdminView::overview && inputs.loading != m_inputs.loading;
}

bool WorkspaceSwitcher::isKept(AdminView view)
{
    return view == AdminView::list || view == AdminView::projects;
}

QWidget *WorkspaceSwitcher::screenFor(const Inputs &inputs)
{
    // An entry whose screen has been deleted reads as null and falls through to a new build, which
    // then replaces it in the map.
    if (const auto kept = m_kept.find(inputs.view); kept != m_kept.end() && kept->second)
        return kept->second;
    ++m_built;
    QWidget *screen = buildScreen(inputs);
    screen->setParent(this);
    if (isKept(inputs.view))
        m_kept[inputs.view] = screen;
    return screen;
}

void WorkspaceSwitcher::leave(QWidget *screen)
{
    // The null test comes first because a null screen would otherwise match a kept entry whose
    // widget is gone.
    if (!screen)
        return;
    if (std::any_of(m_kept.begin(), m_kept.end(), [screen](const auto &entry) { return entry.second == screen; }))
        screen->hide();
    else
        delete screen;
}

QWidget *WorkspaceSwitcher::buildScreen(const Inputs &inputs) const
{
    // The loading case must be tested before the plain overview, which would otherwise take it.
    if (inputs.view == AdminView::overview && inputs.loading)
        return new OverviewSkeleton(m_theme);
    if (inputs.view == AdminView::overview)
        return new OverviewPage(m_ref, m_theme);
    if (inputs.view == AdminView::inbox)
        return new InboxView(m_ref, m_theme);
    if (inputs.view == AdminView::list)
        return new TaskListView(m_ref, taskListInputs(inputs), m_theme);
    if (inputs.view == AdminView::projects)
        return new DesktopProjectsScreen(m_ref, {.open = m_actions.openProject, .pin = m_actions.togglePin}, m_theme);
    if (inputs.view == AdminView::printers)
        return new DesktopPrinterManagementScreen(m_ref, m_theme);
    if (inputs.view == AdminView::inventory)
        return new DesktopMaterialsManagementScreen(m_ref, m_actions.openReports, m_theme);
    if (inputs.view == AdminView::reports)
        return new DesktopReportsScreen(m_ref, m_theme);
    // The id and the record are passed separately because the record can be null while an id is
    // set, when no project handed in has that id.
    if (inputs.view == AdminView::planning)
        return new DesktopProjectOverviewScreen(m_ref, inputs.selectedProjectId, selectedProject(inputs), m_theme);
    if (inputs.view == AdminView::settings)
        return new settings::SettingsPage(m_ref, m_theme);
    if (inputs.view == AdminView::team)
        return new people::ManageMembersPage(m_ref, m_theme);
    if (inputs.view == AdminView::clients)
        return new people::ClientsPage(m_ref, m_theme);
    if (inputs.view == AdminView::employees)
        return new people::EmployeeManagementScreen(m_ref, m_theme);
    // The one view left: the attendance desk.
    return new people::ReceptionistDashboard(m_ref, m_theme);
}

// Both the building of the list and each later handOver use this mapping, so a field set here
// reaches a new list and a kept one alike.
TaskListView::Inputs WorkspaceSwitcher::taskListInputs(const Inputs &inputs) const
{
    return {.projects = inputs.projects,
            .projectId = inputs.selectedProjectId,
            .selectedTaskId = inputs.selectedTaskId,
            .onTaskSelected = m_actions.selectTask,
            .compact = inputs.panelOpen,
            .onCreateTask = m_actions.createTask};
}

ProjectRow WorkspaceSwitcher::selectedProject(const Inputs &inputs)
{
    if (!inputs.selectedProjectId)
        return nullptr;
    // Null entries are skipped, and an id without a match gives null, just as no selection does.
    for (const ProjectRow &project : inputs.projects)
        if (project && project->id() == *inputs.selectedProjectId)
            return project;
    return nullptr;
}

// The casts choose by the type of the current screen, and a screen of any other type is handed
// nothing. A null current screen fails all three and is harmless.
void WorkspaceSwitcher::handOver(const Inputs &inputs) const
{
    if (auto *overview = qobject_cast<DesktopProjectOverviewScreen *>(m_current.data()))
        overview->setProject(inputs.selectedProjectId, selectedProject(inputs));
    if (auto *projects = qobject_cast<DesktopProjectsScreen *>(m_current.data()))
        projects->setProjects(inputs.projects);
    if (auto *list = qobject_cast<TaskListView *>(m_current.data()))
        list->setInputs(taskListInputs(inputs));
}

void WorkspaceSwitcher::render(const Inputs &inputs)
{
    if (m_renders > 0 && inputs == m_inputs)
        return;
    ++m_renders;
    // Both decisions compare old inputs with new, so they must be made before m_inputs is
    // overwritten below.
    const bool rebuild = needsNewScreen(inputs);
    // Only a change of view fades. The first screen, and the overview page replacing its
    // placeholder, appear at once.
    const bool animate = m_current && inputs.view != m_inputs.view;
    m_inputs = inputs;
    if (!rebuild) {
        handOver(inputs);
        return;
    }
    QWidget *incoming = screenFor(inputs);
    if (animate) {
        crossFadeTo(incoming, inputs);
        return;
    }
    leave(m_current);
    m_current = incoming;
    handOver(inputs);
    placeFrames(1.0);
    incoming->show();
}

void WorkspaceSwitcher::crossFadeTo(QWidget *incoming, const Inputs &inputs)
{
    m_fade->stop();
    // When the user returns to a kept view in the middle of its fade, the incoming screen is the
    // very one in m_leaving. It is only hidden here, and shown again below.
    endFade(); // a fade still running ends at once
    // Each page is rendered once, into its picture, the incoming one at the fade's first frame
    // (its first layout and paint are that frame's work); the frames only draw those.
    QPixmap leaving = m_current->grab();
    // Hiding comes after the grab, and the screen stays alive until endFade disposes of it.
    m_current->hide();
    m_leaving = m_current;
    m_current = incoming;
    // This acts on m_current, so it must follow the assignment above. It comes before show() so
    // that a kept screen does not appear with the inputs of its last visit.
    handOver(inputs);
    placeFrames(1.0);
    incoming->show();
    m_curtain = new CrossFadeCurtain(std::move(leaving), m_theme, this);
    m_curtain->setGeometry(rect());
    m_curtain->show();
    // The curtain has to lie above the incoming page, which is already visible at full size
    // beneath it.
    m_curtain->raise();
    m_fade->start();
}

// This also runs before each fade, when there may be nothing to end: leave() returns on null, and
// deleting a null curtain does nothing.
void WorkspaceSwitcher::endFade()
{
    leave(m_leaving);
    m_leaving = nullptr;
    delete m_curtain;
    placeFrames(1.0);
}

// A frame still at 0 takes no picture, and once the curtain has its incoming picture later frames
// only move it on.
void WorkspaceSwitcher::showFadeFrame(qreal progress)
{
    // Taken here, never on a resize: grabbing a page out of sight lays out the whole window,
    // which delivers this switcher's own pending resize, and a grab from that resize would
    // deliver it again without end.
    if (m_curtain && !m_curtain->hasIncoming() && progress > 0.0 && m_current)
        m_curtain->setIncoming(m_current->grab());
    placeFrames(progress);
}

// The page takes the full area whatever the progress, which goes to the curtain alone, so the
// frames of a fade do not lay the page out again.
void WorkspaceSwitcher::placeFrames(qreal progress)
{
    if (m_current)
        m_current->setGeometry(rect());
    if (m_curtain) {
        m_curtain->setGeometry(rect());
        m_curtain->setProgress(progress);
    }
}

void WorkspaceSwitcher::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize during a fade must keep the curtain where it is, so the progress is worked out
    // again from the animation's linear value. Passing 1.0 then would jump the curtain to its end.
    placeFrames(m_fade->state() == QAbstractAnimation::Running ? motion::easeInOutCubic(m_fade->currentValue().toDouble()) : 1.0);
}

} // namespace oz
