/*
 * Builds the chart panel of the comparison reports by stacking a colour legend above a
 * fixed-height column chart inside a titled panel. The parts arrive by value, so the points, texts
 * and click handler can be moved on to the chart and panel.
 */
#include "accounting/src/ui/screens/reports/comparison_chart_panel.h"

#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/charts/chart_legend.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kComparisonChartHeight = 300;

} // namespace

QWidget *comparisonChartPanel(ComparisonChartParts parts, const Money &money)
{
    // Made without a parent: adding to the column hands the legend and chart to this widget, which
    // then goes to the panel.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(new ChartLegend({{chartIncome, QStringLiteral("Sales")},
                                       {chartExpense, QStringLiteral("Cost of sales")},
                                       {chartOtherExpense, QStringLiteral("Other expenses")},
                                       {chartNet, QStringLiteral("Net")}}));
    auto *chart = new ComparisonChart(std::move(parts.points), money, parts.selected, std::move(parts.select));
    chart->setFixedHeight(kComparisonChartHeight);
    column->addWidget(chart);
    return new AcPanel({.title = std::move(parts.title), .subtitle = std::move(parts.subtitle), .child = body});
}

} // namespace oz::accounting
