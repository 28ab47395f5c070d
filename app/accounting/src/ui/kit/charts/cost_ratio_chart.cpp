/*
 * Joins the ratio painter to the pointer and words the tooltip of each period. rebuild() gathers
 * the points, the reference amount, the average, the hovered column and the growth's progress into
 * a new painter, which paintChart() then uses. The constructor and each step of the growth ask for
 * this through refresh(). Columns share only the width between a left margin and a band on the
 * right, and hit testing and tooltip placement both rely on that.
 */
#include "accounting/src/ui/kit/charts/cost_ratio_chart.h"

#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_growth.h"
#include "accounting/src/ui/kit/charts/column_index.h"


namespace oz::accounting {

namespace {

constexpr qreal kCostRatioLeft = 56;
constexpr qreal kCostRatioRightBand = 76;

} // namespace

CostRatioChart::CostRatioChart(std::vector<RatioPoint> points, qint64 per, qint64 average, Money money, QWidget *parent)
    : HoverChart(parent), m_points(charts::keptOrNew({}, std::move(points))), m_per(per), m_average(average),
      m_money(std::move(money)), m_growth(new ChartGrowth(this, std::chrono::milliseconds(750), [this] { refresh(); }))
{
    setObjectName(QStringLiteral("costRatioChart"));
    refresh();
}

qreal CostRatioChart::columnWidth() const
{
    // A chart 732 wide leaves 600 between the margins, so 6 columns are 100 wide each.
    return charts::columnWidth(width() - kCostRatioLeft - kCostRatioRightBand, itemCount());
}

std::optional<int> CostRatioChart::indexAt(qreal x) const
{
    // Over the right band the index comes out at the count or above, so no column is found there.
    return charts::columnAt(x - kCostRatioLeft, columnWidth(), itemCount());
}

HoverChart::TooltipPlace CostRatioChart::tooltipPlace(int index) const
{
    return {kCostRatioLeft + (index + 0.5) * columnWidth() - 100, 220, 0};
}

ChartTooltipContent CostRatioChart::tooltipFor(int index) const
{
    const RatioPoint &point = m_points->at(std::size_t(index));
    ChartTooltipContent content{point.title, {tooltipRow(std::nullopt, QStringLiteral("Sales"), m_money.format(point.sales))}};
    // Without a ratio the tooltip ends after the sales and this note. The return also guards the
    // dereference below.
    if (!point.costPerSales) {
        content.lines.push_back(tooltipNote(QStringLiteral("No sales to measure against")));
        return content;
    }
    const qint64 cost = *point.costPerSales;
    // A missing share of other expenses counts as zero, so the total is then the cost of sales
    // alone.
    const qint64 other = point.otherPerSales.value_or(0);
    const qint64 all = cost + other;
    content.lines.push_back(tooltipNote(QStringLiteral("Per ") + m_money.format(m_per) + QStringLiteral(" of sales")));
    content.lines.push_back(tooltipRow(chartExpense(), QStringLiteral("Cost of sales"), m_money.format(cost)));
    content.lines.push_back(tooltipRow(chartOtherExpense(), QStringLiteral("Other expenses"), m_money.format(other)));
    content.lines.push_back(tooltipRow(std::nullopt, QStringLiteral("All expenses"), m_money.format(all)));
    // Per 10000 of sales, costs of 7000 and 4000 make 11000 and read "Overspent" 1000, while 7000
    // and 2000 read "Kept" 1000. Breaking even exactly counts as kept, with zero. The label
    // carries the direction, so the amount is shown without a sign.
    content.lines.push_back(tooltipRow(std::nullopt, m_per < all ? QStringLiteral("Overspent") : QStringLiteral("Kept"),
                                       m_money.format(std::abs(m_per - all))));
    return content;
}

void CostRatioChart::rebuild()
{
    adopt(m_painter, {m_points, m_per, m_average, m_money, hovered(), fontFamily(), m_growth->progress()});
}

// Needs the painter that rebuild() makes, so the constructor refreshes before any paint can
// arrive.
void CostRatioChart::paintChart(QPainter &painter) const { m_painter->paint(painter, size()); }

} // namespace oz::accounting
