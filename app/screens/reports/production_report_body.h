#pragma once
// The body of the production report for one report, under the period tabs: the key-figure header,
// the printer status ring with its legend, one utilisation card per printer, the insights, the
// downtime with the (not yet measured) most common issues, and the efficiency ranking.
#include "components/screen_theme.h"
#include "states/printer_state.h"

#include <QWidget>

namespace oz {

class ProductionReportBody final : public QWidget
{
    Q_OBJECT
public:
    ProductionReportBody(const ProductionReportDetails &report, ScreenTheme theme, QWidget *parent = nullptr);

    // The lines of the insights card, as the user reads them; none when there is nothing to say.
    [[nodiscard]] static QStringList insightLines(const ProductionReportDetails &report);

private:
    QWidget *statusCard(const OverviewData &overview);
    QWidget *utilizationCard(const PrinterUtilizationData &row);
    QWidget *insightsCard(const ProductionReportDetails &report);
    QWidget *downtimeCard(const DowntimeData &downtime);
    QWidget *rankingCard(const std::vector<PrinterUtilizationData> &rows);
    QWidget *rankingItem(int place, const QString &name, qint64 percent);

    ScreenTheme m_theme;
};

} // namespace oz
