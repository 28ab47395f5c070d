#pragma once
// The production report page: the server's production report for today, this week or this
// month, asked of the printer holder, which keeps each period's report and its load's phase for
// the sign-in. The page asks once it has opened and at each tab tap, and renders the chosen
// period's phase: the report on screen stays while another loads, under the thin progress bar.
// Until the first ask is made the body lies under the loading overlay; a failed load shows its
// text with "Try again" in place of the report. The header and its back button are never covered.
#include "components/screen_theme.h"
#include "providers/printer_provider.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

namespace oz {

class ReportPageFrame;
class ReportPeriodTabs;

class ProductionReportsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ProductionReportsScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~ProductionReportsScreen() override;

    void choosePeriod(ReportPeriod period);

    // What the page shows, for tests.
    [[nodiscard]] ReportPeriod period() const { return m_period; }
    [[nodiscard]] bool isLoading() const { return m_state.reportPhase(m_period).isPending(); }
    // The report drawn: the placeholder until the first one arrives.
    [[nodiscard]] const ProductionReportDetails &shownReport() const { return m_report; }
    [[nodiscard]] ReportPageFrame *frame() const { return m_frame; }
    [[nodiscard]] ReportPeriodTabs *tabs() const { return m_tabs; }

private:
    void ask(ReportPeriod period);
    void render(const PrinterState &state);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    ReportPeriod m_period = ReportPeriod::thisWeek;
    // The holder's state as last handed over, the chosen period's phase drawn and the report
    // drawn (the placeholder until one arrives).
    PrinterState m_state;
    std::optional<LoadPhase> m_phase;
    ProductionReportDetails m_report = ProductionReportDetails::sample();
    ReportPageFrame *m_frame;
    ReportPeriodTabs *m_tabs = nullptr;
};

} // namespace oz
