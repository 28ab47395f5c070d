#include "screens/reports/production_reports_screen.h"

#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "screens/reports/production_report_body.h"
#include "screens/reports/report_page_frame.h"
#include "screens/reports/report_period_tabs.h"
#include "screens/reports/reports_message.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

ProductionReportsScreen::ProductionReportsScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_frame(new ReportPageFrame({QStringLiteral("Production Report"), QStringLiteral("Production Analytics")}, m_theme))
{
    setObjectName(QStringLiteral("productionReportsScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    m_tabs = new ReportPeriodTabs({QStringLiteral("Today"), QStringLiteral("This Week"), QStringLiteral("This Month")}, int(m_period),
                                  [this](int index) { choosePeriod(ReportPeriod(index)); }, m_theme);
    m_frame->setTabs(m_tabs);
    render();
    // Asked once the build that makes the page is over, so that its first frame is the overlay.
    QTimer::singleShot(0, this, [this] {
        qInfo().noquote() << "passed in production report period': " + nameText(m_period);
        ask(m_period);
    });
}

ProductionReportsScreen::~ProductionReportsScreen() = default;

void ProductionReportsScreen::choosePeriod(ReportPeriod period)
{
    ask(period);
}

ProductionReportsScreen::Face ProductionReportsScreen::face() const
{
    if (!m_asked)
        return Face::waiting;
    return m_error ? Face::failed : Face::report;
}

void ProductionReportsScreen::ask(ReportPeriod period)
{
    const int ticket = ++m_ticket;
    m_asked = true;
    m_period = period;
    m_loading = true;
    m_error.reset();
    render();
    tk::launch(this, load(period, ticket), [this, ticket](std::exception_ptr error) { fail(ticket, tk::describeError(error)); });
}

QCoro::Task<> ProductionReportsScreen::load(ReportPeriod period, int ticket)
{
    auto ensure = tk::guarded(this, m_ref.notifier(printerNotifierProvider).ensureReportLoaded(period));
    ProductionReportDetails report = co_await ensure;
    if (ticket != m_ticket)
        co_return;
    m_report = std::move(report);
    m_loading = false;
    render();
}

void ProductionReportsScreen::fail(int ticket, const QString &failure)
{
    if (ticket != m_ticket)
        return;
    const QString error = m_ref.read(printerNotifierProvider).error.value_or(failure);
    qInfo().noquote() << "Prouction notifier error: " + error;
    m_loading = false;
    m_error = error;
    render();
}

void ProductionReportsScreen::render()
{
    m_frame->setLoading(m_loading);
    m_frame->setOverlaid(!m_asked);
    m_frame->setTabsShown(m_asked);
    m_tabs->setChosen(int(m_period));
    if (!m_asked) {
        m_frame->setContent(new QWidget);
        return;
    }
    if (m_error) {
        m_frame->setContent(new ReportsMessage(QStringLiteral("productionReportFailed"),
                                            {.accent = colours::kDanger,
                                             .tile = colours::kDangerSoft,
                                             .title = QStringLiteral("Couldn't load the production report"),
                                             .lines = {*m_error},
                                             .buttonLabel = QStringLiteral("Try again"),
                                             .onButton = [this] { ask(m_period); }},
                                            m_theme));
        return;
    }
    m_frame->setContent(new ProductionReportBody(m_report, m_theme));
}

} // namespace oz
