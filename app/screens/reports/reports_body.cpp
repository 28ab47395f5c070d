/*
 * Builds the reports page once, as a scrolling column of cards, and fills it from a report as
 * often as needed. The constructor creates the cards with blank content and then calls setReport,
 * so the first report and later ones take the same path. setReport updates the trend chart and the
 * two bar lists in place where it can and replaces the other views. Where the trend, split or bar
 * cards have no figures, a message stands in for the chart. Lookups and theme stay those given to
 * the constructor.
 */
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

// Looks at the totals and not at the number of months, since a report may list months in which
// nothing was used.
bool reportsHasTrend(const ReportsData &report)
{
    return std::any_of(report.months.begin(), report.months.end(), [](const ReportMonthBucket &month) { return month.total() != 0; });
}

// Used when there is no chart to update: on the first report, and when the card changes between
// chart and message.
QWidget *reportsTrendView(const ReportsData &report, const MaterialLookups &lookups, const ScreenTheme &theme)
{
    if (!reportsHasTrend(report))
        return noData(QStringLiteral("No consumption data in this period"), theme);
    return new MonthlyTrendChart(report.months, lookups, theme);
}

QWidget *reportsSplitView(const ReportsData &report, const MaterialLookups &lookups, const ScreenTheme &theme)
{
    if (report.materials.empty())
        return noData(QStringLiteral("No consumption data"), theme);
    return new MaterialDonut(report.materials, report.totalQty, lookups, theme);
}

// Takes the rows by value so that they can be moved on into the widget.
QWidget *reportsBarsView(std::vector<ConsumptionBars::Row> rows, const QString &noDataMessage, const MaterialLookups &lookups,
                         const ScreenTheme &theme)
{
    if (rows.empty())
        return noData(noDataMessage, theme);
    return new ConsumptionBars(std::move(rows), lookups, theme);
}

QString reportsTrendSubtitle(ConsumptionPeriod period) { return labelOf(period) + QStringLiteral(" – total material usage per month"); }

} // namespace

// The lookups and the theme are moved into members, so the code below and setReport read only
// those.
ReportsBody::ReportsBody(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &materials,
                         MaterialLookups lookups, ProjectNameLookup projectName, ScreenTheme theme, QWidget *parent)
    : QScrollArea(parent)
    , m_lookups(std::move(lookups))
    , m_projectName(std::move(projectName))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("reportsBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(this, m_theme);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("reportsBodyContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(space::k16);
    // Each card starts empty; `setReport` gives it its view.
    const auto card = [&](const char *objectName, ReportCard::Look look) {
        return new ReportCard(QString::fromLatin1(objectName), look, new QWidget, m_theme);
    };

    // A placeholder that marks the place of the figures in the column; setReport swaps it for the
    // real row.
    m_kpis = new QWidget;
    column->addWidget(m_kpis);
    auto *trends = new QHBoxLayout;
    trends->setSpacing(space::k16);
    m_trend = card("trendCard", {reportIcons::kStackedBars, colours::kPrimary, colours::kPrimarySoft,
                                 QStringLiteral("Monthly Consumption Trend"), reportsTrendSubtitle(period)});
    // The trend takes three fifths of the width and the split two. Aligning to the top lets each
    // card keep its own height instead of stretching to match a taller neighbour.
    trends->addWidget(m_trend, 3, Qt::AlignTop);
    m_split = card("splitCard", {reportIcons::kDonut, colours::kViolet, colours::kVioletSoft, QStringLiteral("Material Split"),
                                 QStringLiteral("Share of total volume consumed")});
    trends->addWidget(m_split, 2, Qt::AlignTop);
    column->addLayout(trends);
    auto *consumers = new QHBoxLayout;
    consumers->setSpacing(space::k16);
    m_projects = card("projectsCard", {dashIcons::kFolder, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Consumption by Project"),
                                       QStringLiteral("Total material used per project")});
    consumers->addWidget(m_projects, 1, Qt::AlignTop);
    m_clients = card("clientsCard", {dashIcons::kBuilding, colours::kWarning, colours::kWarningSoft, QStringLiteral("Consumption by Client"),
                                     QStringLiteral("Total material used per client")});
    consumers->addWidget(m_clients, 1, Qt::AlignTop);
    column->addLayout(consumers);
    m_efficiency = card("efficiencyCard", {reportIcons::kAnalytics, colours::kIndigo, colours::kPrimaryTint,
                                           QStringLiteral("Avg Consumption per Job"),
                                           QStringLiteral("Useful for estimating material for upcoming runs")});
    column->addWidget(m_efficiency);
    m_stockHealth = card("stockHealthCard", {dashIcons::kInventory, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Stock Health"),
                                             QStringLiteral("Current stock vs minimum threshold")});
    column->addWidget(m_stockHealth);
    m_topJobs = card("topJobsCard", {dashIcons::kReceiptLong, colours::kDanger, colours::kDangerSoft, QStringLiteral("Largest Individual Jobs"),
                                     QStringLiteral("Top 20 stock-out transactions by quantity consumed")});
    column->addWidget(m_topJobs);
    // Takes up the height left over in a tall window, so the cards stay together at the top.
    column->addStretch(1);
    // Must come before setReport, which reaches the column through widget()->layout().
    setWidget(content);
    setReport(report, period, materials);
}

// Needs the cards and the column in place, so the constructor calls it last. `materials` feeds
// only the stock health card; everything else comes from `report`.
void ReportsBody::setReport(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &materials)
{
    auto *kpis = new KpiRow(report, m_lookups.unit, m_theme);
    // replaceWidget returns the layout item of the old widget, which now belongs to the caller,
    // hence the delete. The old widget itself is not deleted by it and goes on the next line.
    delete widget()->layout()->replaceWidget(m_kpis, kpis);
    delete m_kpis;
    m_kpis = kpis;

    m_trend->setSubtitle(reportsTrendSubtitle(period));
    // Null while the card holds its first blank widget or the message. Only a chart that is
    // already there and still has something to show is kept and given the new months; a report
    // without consumption replaces it with the message.
    auto *chart = qobject_cast<MonthlyTrendChart *>(m_trend->content());
    if (chart && reportsHasTrend(report))
        chart->setMonths(report.months);
    else
        m_trend->setContent(reportsTrendView(report, m_lookups, m_theme));
    // Rebuilt for each report, unlike the trend above.
    m_split->setContent(reportsSplitView(report, m_lookups, m_theme));
    // Makes the same choice for both bar cards: keep the existing bars if there are rows for them,
    // otherwise put in new bars or the message. The rows are tested before they are moved, and
    // just one branch moves them.
    const auto updateBars = [this](ReportCard *card, std::vector<ConsumptionBars::Row> rows, const QString &noDataMessage) {
        auto *bars = qobject_cast<ConsumptionBars *>(card->content());
        if (bars && !rows.empty())
            bars->setRows(std::move(rows));
        else
            card->setContent(reportsBarsView(std::move(rows), noDataMessage, m_lookups, m_theme));
    };
    updateBars(m_projects, ConsumptionBars::projectRows(report.projects), QStringLiteral("No project data in this period"));
    updateBars(m_clients, ConsumptionBars::clientRows(report.clients), QStringLiteral("No client data in this period"));
    // Built from the same material list as the split above.
    m_efficiency->setContent(makeEfficiencyTable(report.materials, m_lookups, m_theme));
    // Shows the stock of the materials passed in and takes nothing from the report or its period.
    m_stockHealth->setContent(makeStockHealthChart(materials, m_theme));
    m_topJobs->setContent(makeTopJobsTable(report.topJobs, m_lookups, m_projectName, m_theme));
}

} // namespace oz
