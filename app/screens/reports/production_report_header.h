#pragma once
// The key figures at the top of the production report: "Printer Status" (the active printers of
// the total with their bar, the average utilisation, maintenance and offline counts) and
// "Print Jobs" (in progress, pending, completed today, and the average time per project, which
// is not measured yet and stays under "Coming Soon").
#include "components/screen_theme.h"
#include "states/printer_state.h"

#include <QWidget>

namespace oz {

class ProductionReportHeader final : public QWidget
{
    Q_OBJECT
public:
    ProductionReportHeader(const OverviewData &printers, const PrintJobsOverview &jobs, ScreenTheme theme, QWidget *parent = nullptr);

    // The active printers' share of the total (a total of 0 counts as 1), kept to 0..1.
    [[nodiscard]] static double activeFraction(const OverviewData &printers);

private:
    QWidget *printerBlock(const OverviewData &printers);
    QWidget *jobBlock(const PrintJobsOverview &jobs);

    ScreenTheme m_theme;
};

} // namespace oz
