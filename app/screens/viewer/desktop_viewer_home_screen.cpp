/*
 * Builds the member home out of a sidebar, a top bar, a spinner and a body, and feeds them from
 * watched providers. The watch callbacks copy the projects, tasks and load phases into members and
 * call render(), which derives the active projects and passes them to the sidebar and the body. A
 * pick in the sidebar comes back through selectProject() and ends in the same render(). The body
 * takes the spinner's place the first time both phases are loaded.
 */
#include "screens/viewer/desktop_viewer_home_screen.h"

#include "components/progress_ring.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_provider.h"
#include "screens/viewer/member_home_body.h"
#include "screens/viewer/member_home_projects.h"
#include "screens/viewer/member_sidebar.h"
#include "screens/viewer/member_top_bar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>

#include <QBoxLayout>
#include <QPainter>
#include <QTimer>

namespace oz {

DesktopViewerHomeScreen::DesktopViewerHomeScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_sidebar(new MemberSidebar([this](std::optional<QString> id) { selectProject(std::move(id)); }, m_theme))
    , m_topBar(new MemberTopBar([this] { return signOut(); }, m_theme))
    , m_body(new MemberHomeBody(m_theme))
    , m_spinner(new ProgressRing(colours::kPrimary, 2, 28, m_theme))
{
    setObjectName(QStringLiteral("memberHome"));
    using namespace tk::layout;
    Row{noMargin, m_sidebar,
        Column{noMargin, m_topBar, m_spinner, m_body}}
        .attachTo(this);
    layout()->setSpacing(0);
    // Item 1 of the row is the column beside the sidebar. It takes the spare width, as the
    // sidebar's own width is fixed.
    static_cast<QBoxLayout *>(layout())->setStretch(1, 1);
    // The index and the casts rest on the order built above; a widget put before the column would
    // shift it.
    auto *column = static_cast<QBoxLayout *>(layout()->itemAt(1)->layout());
    column->setSpacing(0);
    // The spinner and the body have the same stretch, and render() shows one at a time, so
    // whichever is visible fills the height under the bar.
    column->setStretchFactor(m_spinner, 1);
    column->setStretchFactor(m_body, 1);

    m_body->hide();
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) { m_topBar->render(state.user); });
    // The lists are first asked for once the page is on screen, in a turn of its own.
    QTimer::singleShot(0, this, [this] {
        // Both watches are set before load() starts, so the phases it goes through reach render().
        m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
            m_projects = state.projects;
            m_projectsPhase = state.phase;
            render();
        });
        m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
            m_tasks = state.tasks;
            m_tasksPhase = state.allPhase;
            render();
        });
        tk::launch(this, load());
    });
}

void DesktopViewerHomeScreen::selectProject(std::optional<QString> projectId)
{
    // The id is kept even when its project leaves the active list, and takes effect again should
    // the project return.
    m_selectedProjectId = std::move(projectId);
    render();
}

QCoro::Task<> DesktopViewerHomeScreen::load()
{
    // A failure of either load leaves the spinner: what the holders hold is not shown.
    co_await tk::guarded(this, m_ref.notifier(projectNotifierProvider).load());
    // The tasks are asked for after the wait for the projects has ended, not alongside it.
    co_await tk::guarded(this, m_ref.notifier(taskNotifierProvider).loadAll());
}

QCoro::Task<> DesktopViewerHomeScreen::signOut()
{
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

void DesktopViewerHomeScreen::render()
{
    // A project counts as active through its tasks, so while m_tasks is empty this list is empty
    // too, whatever m_projects holds.
    const std::vector<ProjectRow> active = activeProjects(m_projects, m_tasks);
    m_sidebar->render(active, m_tasks, m_selectedProjectId);
    // This has to come before isLoading(), which reads the flag: the very render that finds both
    // phases loaded then swaps the spinner for the body.
    if (together({m_projectsPhase, m_tasksPhase}).kind == LoadPhase::Kind::loaded)
        m_bodyShown = true;
    const bool loading = isLoading();
    m_spinner->setVisible(loading);
    m_body->setVisible(!loading);
    if (!loading)
        m_body->render(shownProjects(active, m_selectedProjectId), m_tasks);
}

void DesktopViewerHomeScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The limit itself is still a phone: 700 hides the sidebar, 701 shows it.
    const bool phone = width() <= kPhoneMaxWidth;
    m_sidebar->setVisible(!phone);
    m_topBar->setCompact(phone);
}

void DesktopViewerHomeScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
