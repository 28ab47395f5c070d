#pragma once
// The production report page: the server's production report for today, this week or this
// month, asked of the printer holder, which keeps each period's report for the sign-in. The page
// asks once it has opened and again at each tab tap; only the answer to the latest ask is drawn,
// and the report on screen stays while another loads, under the thin progress bar. Until the
// first ask is made the body lies under the loading overlay; a failed ask shows its text with
// "Try again" in place of the report. The header and its back button are never covered.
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
    enum class Face { waiting, report, failed };

    explicit ProductionReportsScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~ProductionReportsScreen() override;

    void choosePeriod(ReportPeriod period);

    // What the page shows, for tests.
    [[nodiscard]] Face face() const;
    [[nodiscard]] ReportPeriod period() const { return m_period; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    // The report drawn: the placeholder until the first one arrives.
    [[nodiscard]] const ProductionReportDetails &shownReport() const { return m_report; }
    [[nodiscard]] ReportPageFrame *frame() const { return m_frame; }
    [[nodiscard]] ReportPeriodTabs *tabs() const { return m_tabs; }

private:
    void ask(ReportPeriod period);
    QCoro::Task<> load(ReportPeriod period, int ticket);
    void fail(int ticket, const QString &failure);
    void render();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    ReportPeriod m_period = ReportPeriod::thisWeek;
    bool m_loading = true;
    bool m_asked = false;
    ProductionReportDetails m_report = ProductionReportDetails::sample();
    std::optional<QString> m_error;
    int m_ticket = 0; // the latest ask; older answers are dropped
    ReportPageFrame *m_frame;
    ReportPeriodTabs *m_tabs = nullptr;
};

} // namespace oz
