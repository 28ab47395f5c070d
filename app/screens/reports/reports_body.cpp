#include "screens/reports/reports_body.h"

#include "components/dashboard/dash_icons.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/consumption_bars.h"
#include "screens/reports/efficiency_table.h"
#include "screens/reports/kpi_row.h"
#include "screens/reports/material_donut.h"
#include "screens/reports/monthly_trend_chart.h"
#include "screens/reports/no_data.h"
#include "screens/reports/report_card.h"
#include "screens/reports/report_icons.h"
#include "screens/reports/stock_health_chart.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

QWidget *reportsTrendView(const ReportsData &report, const MaterialLookups &lookups, const ScreenTheme &theme)
{
    if (std::all_of(report.months.begin(), report.months.end(), [](const ReportMonthBucket &month) { return month.total() == 0; }))
        return noData(QStringLiteral("No consumption data in this period"), theme);
    return new MonthlyTrendChart(report.months, lookups, theme);
}

QWidget *reportsSplitView(const ReportsData &report, const MaterialLookups &lookups, const ScreenTheme &theme)
{
    if (report.materials.empty())
        return noData(QStringLiteral("No consumption data"), theme);
    return new MaterialDonut(report.materials, report.totalQty, lookups, theme);
}

QWidget *reportsBarsView(std::vector<ConsumptionBars::Row> rows, const QString &noDataMessage, const MaterialLookups &lookups,
                         const ScreenTheme &theme)
{
    if (rows.empty())
        return noData(noDataMessage, theme);
    return new ConsumptionBars(std::move(rows), lookups, theme);
}

} // namespace

ReportsBody::ReportsBody(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &materials,
                         const MaterialLookups &lookups, ProjectNameLookup projectName, ScreenTheme theme, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("reportsBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(this, theme);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("reportsBodyContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(space::k16);
    const auto card = [&](const char *objectName, ReportCard::Look look, QWidget *view) {
        return new ReportCard(QString::fromLatin1(objectName), look, view, theme);
    };

    column->addWidget(new KpiRow(report, lookups.unit, theme));
    auto *trends = new QHBoxLayout;
    trends->setSpacing(space::k16);
    trends->addWidget(card("trendCard",
                           {reportIcons::kStackedBars, colours::kPrimary, colours::kPrimarySoft, QStringLiteral("Monthly Consumption Trend"),
                            labelOf(period) + QStringLiteral(" – total material usage per month")},
                           reportsTrendView(report, lookups, theme)),
                      3, Qt::AlignTop);
    trends->addWidget(card("splitCard",
                           {reportIcons::kDonut, colours::kViolet, colours::kVioletSoft, QStringLiteral("Material Split"),
                            QStringLiteral("Share of total volume consumed")},
                           reportsSplitView(report, lookups, theme)),
                      2, Qt::AlignTop);
    column->addLayout(trends);
    auto *consumers = new QHBoxLayout;
    consumers->setSpacing(space::k16);
    consumers->addWidget(card("projectsCard",
                              {dashIcons::kFolder, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Consumption by Project"),
                               QStringLiteral("Total material used per project")},
                              reportsBarsView(ConsumptionBars::projectRows(report.projects),
                                              QStringLiteral("No project data in this period"), lookups, theme)),
                         1, Qt::AlignTop);
    consumers->addWidget(card("clientsCard",
                              {dashIcons::kBuilding, colours::kWarning, colours::kWarningSoft, QStringLiteral("Consumption by Client"),
                               QStringLiteral("Total material used per client")},
                              reportsBarsView(ConsumptionBars::clientRows(report.clients),
                                              QStringLiteral("No client data in this period"), lookups, theme)),
                         1, Qt::AlignTop);
    column->addLayout(consumers);
    column->addWidget(card("efficiencyCard",
                           {reportIcons::kAnalytics, colours::kIndigo, colours::kPrimaryTint, QStringLiteral("Avg Consumption per Job"),
                            QStringLiteral("Useful for estimating material for upcoming runs")},
                           makeEfficiencyTable(report.materials, lookups, theme)));
    column->addWidget(card("stockHealthCard",
                           {dashIcons::kInventory, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Stock Health"),
                            QStringLiteral("Current stock vs minimum threshold")},
                           makeStockHealthChart(materials, theme)));
    column->addWidget(card("topJobsCard",
                           {dashIcons::kReceiptLong, colours::kDanger, colours::kDangerSoft, QStringLiteral("Largest Individual Jobs"),
                            QStringLiteral("Top 20 stock-out transactions by quantity consumed")},
                           makeTopJobsTable(report.topJobs, lookups, std::move(projectName), theme)));
    column->addStretch(1);
    setWidget(content);
}

} // namespace oz
