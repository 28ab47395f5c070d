#include "screens/reports/reports_body.h"

#include "components/dashboard/dash_icons.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/kpi_row.h"
#include "screens/reports/no_data.h"
#include "screens/reports/report_card.h"
#include "screens/reports/report_icons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz {
namespace {

// What a card shows until its chart or table is drawn.
const QString kReportViewPending = QStringLiteral("This view is not available yet");

} // namespace

ReportsBody::ReportsBody(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &,
                         const MaterialLookups &lookups, ScreenTheme theme, QWidget *parent)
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
    const auto pending = [&] { return noData(kReportViewPending, theme); };

    column->addWidget(new KpiRow(report, lookups.unit, theme));
    auto *trends = new QHBoxLayout;
    trends->setSpacing(space::k16);
    trends->addWidget(card("trendCard",
                           {reportIcons::kStackedBars, colours::kPrimary, colours::kPrimarySoft, QStringLiteral("Monthly Consumption Trend"),
                            labelOf(period) + QStringLiteral(" – total material usage per month")},
                           pending()),
                      3, Qt::AlignTop);
    trends->addWidget(card("splitCard",
                           {reportIcons::kDonut, colours::kViolet, colours::kVioletSoft, QStringLiteral("Material Split"),
                            QStringLiteral("Share of total volume consumed")},
                           pending()),
                      2, Qt::AlignTop);
    column->addLayout(trends);
    auto *consumers = new QHBoxLayout;
    consumers->setSpacing(space::k16);
    consumers->addWidget(card("projectsCard",
                              {dashIcons::kFolder, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Consumption by Project"),
                               QStringLiteral("Total material used per project")},
                              pending()),
                         1);
    consumers->addWidget(card("clientsCard",
                              {dashIcons::kBuilding, colours::kWarning, colours::kWarningSoft, QStringLiteral("Consumption by Client"),
                               QStringLiteral("Total material used per client")},
                              pending()),
                         1);
    column->addLayout(consumers);
    column->addWidget(card("efficiencyCard",
                           {reportIcons::kAnalytics, colours::kIndigo, colours::kPrimaryTint, QStringLiteral("Avg Consumption per Job"),
                            QStringLiteral("Useful for estimating material for upcoming runs")},
                           pending()));
    column->addWidget(card("stockHealthCard",
                           {dashIcons::kInventory, colours::kSuccess, colours::kSuccessSoft, QStringLiteral("Stock Health"),
                            QStringLiteral("Current stock vs minimum threshold")},
                           pending()));
    column->addWidget(card("topJobsCard",
                           {dashIcons::kReceiptLong, colours::kDanger, colours::kDangerSoft, QStringLiteral("Largest Individual Jobs"),
                            QStringLiteral("Top 20 stock-out transactions by quantity consumed")},
                           pending()));
    column->addStretch(1);
    setWidget(content);
}

} // namespace oz
