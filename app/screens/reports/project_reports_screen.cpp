/*
 * Shows the project report of the chosen period and follows the project notifier's state. Both a
 * tab tap and "Try again" end in ask, which launches the load and renders straight away; the
 * listener renders again whenever the state changes. Besides the last drawn phase and report,
 * render keeps m_arrived, which turns true with the first report held and is never reset, so the
 * overlay cannot return after that.
 */
#include "screens/reports/project_reports_screen.h"

#include "core/theme/theme_tokens.h"
#include "screens/reports/project_report_body.h"
#include "screens/reports/report_page_frame.h"
#include "screens/reports/report_period_tabs.h"
#include "screens/reports/reports_message.h"

#include <toolkit/async/launch.h>

#include <QTimer>
#include <QVBoxLayout>

namespace oz {

ProjectReportsScreen::ProjectReportsScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_frame(new ReportPageFrame({QStringLiteral("Project Reports"), QStringLiteral("Analytics & Insights")}, m_theme))
{
    setObjectName(QStringLiteral("projectReportsScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    // The index is cast to Period and back, so the labels must follow the order of the enum's
    // values.
    m_tabs = new ReportPeriodTabs({QStringLiteral("This Week"), QStringLiteral("This Month"), QStringLiteral("This Year")}, int(m_period),
                                  [this](int index) { choosePeriod(Period(index)); }, m_theme);
    m_frame->setTabs(m_tabs);
    m_frame->setTabsShown(true);
    // The first render happens during this call, so the frame and the tabs have to be in place
    // before it.
    m_ref.listen(projectNotifierProvider, this, [this](const ProjectState &, const ProjectState &state) { render(state); },
                 {.fireImmediately = true});
    // Asked once the build that makes the page is over, so that its first frame is the overlay.
    QTimer::singleShot(0, this, [this] { ask(m_period); });
}

ProjectReportsScreen::~ProjectReportsScreen() = default;

void ProjectReportsScreen::choosePeriod(Period period)
{
    ask(period);
}

void ProjectReportsScreen::ask(Period period)
{
    m_period = period;
    ProjectNotifier &projects = m_ref.notifier(projectNotifierProvider);
    tk::launch(&projects, projects.showReport(period));
    // A report held already changes nothing in the holder: the chosen period is drawn now.
    render(m_state);
}

void ProjectReportsScreen::render(const ProjectState &state)
{
    // When ask calls, state is m_state itself and this assigns the object to itself.
    m_state = state;
    const LoadPhase phase = state.reportPhase(m_period);
    // A loaded phase counts even if its report is empty, and a report that is not empty counts in
    // any phase, for example while it is being loaded again.
    const bool held = phase.kind == LoadPhase::Kind::loaded || !state.report(m_period).isEmpty();
    const bool newReport = held && state.report(m_period) != m_report;
    m_frame->setLoading(phase.isPending());
    // A failure lifts the overlay so that its message can be read. If the first load fails and is
    // tried again, the overlay comes back while that load is pending.
    m_frame->setOverlaid(!m_arrived && !held && !phase.isFailed());
    m_tabs->setChosen(int(m_period));
    // The body is built again only when what it shows changed: another period's late answer
    // or a change of the projects leaves it as it is.
    if (phase == m_phase && !newReport)
        return;
    m_phase = phase;
    // With nothing held for this period the previous report stays in m_report and is drawn again
    // while the load runs.
    if (held) {
        m_report = state.report(m_period);
        m_arrived = true;
    }
    // Failure is checked after the report is stored, so the message wins even over a report that
    // is held.
    if (phase.isFailed()) {
        m_frame->setContent(new ReportsMessage(QStringLiteral("projectReportFailed"),
                                               {.accent = colours::kDanger,
                                                .tile = colours::kDangerSoft,
                                                .title = QStringLiteral("Couldn't load the project report"),
                                                .lines = {phase.message},
                                                .buttonLabel = QStringLiteral("Try again"),
                                                .onButton = [this] { ask(m_period); }},
                                               m_theme));
        return;
    }
    m_frame->setContent(new ProjectReportBody(m_report, m_period, m_theme));
}

} // namespace oz
