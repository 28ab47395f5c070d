/*
 * Joins the comparison painter to the pointer. rebuild() packs the points, the selection, the
 * hovered column and the growth's progress into a fresh painter, and paintChart() draws with the
 * one held. The growth calls refresh() as it advances, as the constructor does once at the start.
 * Hit testing and tooltip placement both go through columnWidth(), so they agree on where a column
 * lies.
 */
#include "accounting/src/ui/kit/charts/comparison_chart.h"

#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_growth.h"
#include "accounting/src/ui/kit/charts/column_index.h"

#include <QMouseEvent>

namespace oz::accounting {

namespace {
// Must equal the left margin in ComparisonPainter, or the pointer would pick a column other than
// the one drawn under it.
constexpr qreal kComparisonChartLeft = 56;
}

ComparisonChart::ComparisonChart(std::vector<ComparisonPoint> points, Money money, int selected,
                                 std::function<void(int)> onSelect, QWidget *parent)
    : HoverChart(parent), m_points(charts::keptOrNew({}, std::move(points))), m_money(std::move(money)),
      m_selected(selected), m_onSelect(std::move(onSelect)),
      m_growth(new ChartGrowth(this, std::chrono::milliseconds(750), [this] { refresh(); }))
{
    setObjectName(QStringLiteral("comparisonChart"));
    setCursor(Qt::PointingHandCursor);
    refresh();
}

qreal ComparisonChart::columnWidth() const { return charts::columnWidth(width() - kComparisonChartLeft, itemCount()); }

std::optional<int> ComparisonChart::indexAt(qreal x) const
{
    return charts::columnAt(x - kComparisonChartLeft, columnWidth(), itemCount());
}

HoverChart::TooltipPlace ComparisonChart::tooltipPlace(int index) const
{
    // 95 is half of the 190 beside it, which centres a box of that width on the column. In a chart
    // 656 wide with 6 columns, index 2 has its centre at 306 and gives 211.
    return {kComparisonChartLeft + (index + 0.5) * columnWidth() - 95, 190, 0};
}

ChartTooltipContent ComparisonChart::tooltipFor(int index) const
{
    const ComparisonPoint &point = m_points->at(std::size_t(index));
    ChartTooltipContent content{
        point.title,
        {tooltipRow(chartIncome(), QStringLiteral("Sales"), m_money.format(point.sales)),
         tooltipRow(chartExpense(), QStringLiteral("Cost of sales"), m_money.format(point.costOfSales)),
         tooltipRow(chartOtherExpense(), QStringLiteral("Other expenses"), m_money.format(point.otherExpenses)),
         tooltipRow(chartNet(), QStringLiteral("Net"), m_money.format(point.net()))}};
    // The margin divides by sales, so a period without sales gets no such line. Sales of 20000
    // with a net of 5000 show 25.0%.
    if (point.sales != 0) {
        const double margin = double(point.net()) / double(point.sales) * 100;
        content.lines.push_back(tooltipRow(std::nullopt, QStringLiteral("Margin"), QString::number(margin, 'f', 1) + QLatin1Char('%')));
    }
    return content;
}

void ComparisonChart::rebuild()
{
    adopt(m_painter, {m_points, m_money, hovered(), m_selected, fontFamily(), m_growth->progress()});
}

// Dereferences m_painter, so rebuild() must have run before the first paint.
void ComparisonChart::paintChart(QPainter &painter) const { m_painter->paint(painter, size()); }

void ComparisonChart::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on release, and only for the left button. A release left of the first column finds no
    // index and reports nothing.
    if (event->button() == Qt::LeftButton && m_onSelect) {
        if (const std::optional<int> index = indexAt(event->position().x()))
            m_onSelect(*index);
    }
    HoverChart::mouseReleaseEvent(event);
}

} // namespace oz::accounting
