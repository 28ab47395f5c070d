/*
 * Draws the production report of one period at a time from the state the printer notifier holds. A
 * tab tap or "Try again" goes through ask, which stores the period, launches the load and renders
 * at once; later state changes reach the same render through the listener. There the phase and
 * report are compared with the ones last drawn, and the frame gets a new body only when one of
 * them differs.
 */
#include "screens/reports/production_reports_screen.h"

#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "screens/reports/production_report_body.h"
#include "screens/reports/report_page_frame.h"
#include "screens/reports/report_period_tabs.h"
#include "screens/reports/reports_message.h"

#include <toolkit/async/launch.h>

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

// The frame takes m_theme, since the theme parameter has already been moved from; this relies on
// m_theme being declared before m_frame.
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
    // A tab's index is cast straight to ReportPeriod and back, so the labels must stand in the
    // order of the enum's values.
    m_tabs = new ReportPeriodTabs({QStringLiteral("Today"), QStringLiteral("This Week"), QStringLiteral("This Month")}, int(m_period),
                                  [this](int index) { choosePeriod(ReportPeriod(index)); }, m_theme);
    m_frame->setTabs(m_tabs);
    // fireImmediately hands over the current state at once, and render uses both m_frame and
    // m_tabs, so they must exist by this point.
    m_ref.listen(printerNotifierProvider, this, [this](const PrinterState &, const PrinterState &state) { render(state); },
                 {.fireImmediately = true});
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

void ProductionReportsScreen::ask(ReportPeriod period)
{
    // Stored before the load starts, because render reads m_period to pick the phase and report to
    // draw.
    m_period = period;
    PrinterNotifier &printers = m_ref.notifier(printerNotifierProvider);
    tk::launch(&printers, printers.showReport(period));
    // A report held already changes nothing in the holder: the chosen period is drawn now.
    render(m_state);
}

void ProductionReportsScreen::render(const PrinterState &state)
{
    // A call from ask passes m_state itself, which makes this a self-assignment; a call from the
    // listener keeps the copy that the next tab tap draws from.
    m_state = state;
    const LoadPhase phase = state.reportPhase(m_period);
    const auto held = state.report.find(m_period);
    // False while the chosen period has no report yet.
    const bool newReport = held != state.report.end() && held->second != m_report;
    m_frame->setLoading(phase.isPending());
    m_frame->setOverlaid(phase.kind == LoadPhase::Kind::idle);
    m_frame->setTabsShown(phase.kind != LoadPhase::Kind::idle);
    m_tabs->setChosen(int(m_period));
    // The body is built again only when what it shows changed: another period's late answer
    // or a change of the printers leaves it as it is.
    if (phase == m_phase && !newReport)
        return;
    m_phase = phase;
    // Without a new report m_report stays, so going from a loaded day to a week still loading
    // draws the day's figures until the week's arrive.
    if (newReport)
        m_report = held->second;
    switch (phase.kind) {
    case LoadPhase::Kind::idle:
        m_frame->setContent(new QWidget);
        return;
    case LoadPhase::Kind::failed:
        m_frame->setContent(new ReportsMessage(QStringLiteral("productionReportFailed"),
                                               {.accent = colours::kDanger,
                                                .tile = colours::kDangerSoft,
                                                .title = QStringLiteral("Couldn't load the production report"),
                                                .lines = {phase.message},
                                                .buttonLabel = QStringLiteral("Try again"),
                                                .onButton = [this] { ask(m_period); }},
                                               m_theme));
        return;
    case LoadPhase::Kind::loading:
    case LoadPhase::Kind::loaded:
        break;
    }
    m_frame->setContent(new ProductionReportBody(m_report, m_theme));
}

} // namespace oz
