#pragma once
// The project report page: the server's project report for this week, this month or this year,
// asked of the project holder, which keeps each period's report and its load's phase for the
// sign-in. The page asks once it has opened and at each tab tap, and renders the chosen period's
// phase: the report on screen stays while another loads, under the thin progress bar. Until the
// first report arrives the placeholder report lies under the loading overlay; a failed load
// shows its text with "Try again" in place of the report. The header and its back button are
// never covered.
#include "components/screen_theme.h"
#include "providers/project_provider.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

namespace oz {

class ReportPageFrame;
class ReportPeriodTabs;

class ProjectReportsScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { report, failed };

    explicit ProjectReportsScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~ProjectReportsScreen() override;

    void choosePeriod(Period period);

    // What the page shows, for tests.
    [[nodiscard]] Face face() const { return m_state.reportPhase(m_period).isFailed() ? Face::failed : Face::report; }
    [[nodiscard]] Period period() const { return m_period; }
    [[nodiscard]] bool isLoading() const { return m_state.reportPhase(m_period).isPending(); }
    [[nodiscard]] bool hasReport() const { return m_arrived; }
    // The report drawn: the placeholder until the first one arrives.
    [[nodiscard]] const ProjectReportDetails &shownReport() const { return m_report; }
    [[nodiscard]] ReportPageFrame *frame() const { return m_frame; }
    [[nodiscard]] ReportPeriodTabs *tabs() const { return m_tabs; }

private:
    void ask(Period period);
    void render(const ProjectState &state);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    Period m_period = Period::thisWeek;
    // The holder's state as last handed over, the chosen period's phase drawn and the report
    // drawn (the placeholder until one arrives).
    ProjectState m_state;
    std::optional<LoadPhase> m_phase;
    bool m_arrived = false;
    ProjectReportDetails m_report = ProjectReportDetails::sample();
    ReportPageFrame *m_frame;
    ReportPeriodTabs *m_tabs = nullptr;
};

} // namespace oz
