#include "screens/reports/project_reports_screen.h"

#include "core/theme/theme_tokens.h"
#include "screens/reports/project_report_body.h"
#include "screens/reports/report_page_frame.h"
#include "screens/reports/report_period_tabs.h"
#include "screens/reports/reports_message.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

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
    m_tabs = new ReportPeriodTabs({QStringLiteral("This Week"), QStringLiteral("This Month"), QStringLiteral("This Year")}, int(m_period),
                                  [this](int index) { choosePeriod(Period(index)); }, m_theme);
    m_frame->setTabs(m_tabs);
    m_frame->setTabsShown(true);
    render();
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
    const int ticket = ++m_ticket;
    m_period = period;
    m_loading = true;
    m_error.reset();
    render();
    tk::launch(this, load(period, ticket), [this, ticket](std::exception_ptr error) { fail(ticket, tk::describeError(error)); });
}

QCoro::Task<> ProjectReportsScreen::load(Period period, int ticket)
{
    auto ensure = tk::guarded(this, m_ref.notifier(projectNotifierProvider).ensureReportLoaded(period));
    ProjectReportDetails report = co_await ensure;
    if (ticket != m_ticket)
        co_return;
    m_report = std::move(report);
    m_arrived = true;
    m_loading = false;
    render();
}

void ProjectReportsScreen::fail(int ticket, const QString &failure)
{
    if (ticket != m_ticket)
        return;
    m_loading = false;
    m_error = failure;
    render();
}

void ProjectReportsScreen::render()
{
    m_frame->setLoading(m_loading);
    m_frame->setOverlaid(!m_arrived && !m_error);
    m_tabs->setChosen(int(m_period));
    if (m_error) {
        m_frame->setContent(new ReportsMessage(QStringLiteral("projectReportFailed"),
                                               {.accent = colours::kDanger,
                                                .tile = colours::kDangerSoft,
                                                .title = QStringLiteral("Couldn't load the project report"),
                                                .lines = {*m_error},
                                                .buttonLabel = QStringLiteral("Try again"),
                                                .onButton = [this] { ask(m_period); }},
                                               m_theme));
        return;
    }
    m_frame->setContent(new ProjectReportBody(m_report, m_period, m_theme));
}

} // namespace oz
