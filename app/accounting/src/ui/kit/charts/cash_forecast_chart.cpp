/*
 * Draws the weekly forecast as a line and tells the hover code which week the pointer is nearest
 * to. Weeks are spread evenly over the plot, and pointStep() is the one measure that both
 * hit-testing and the tooltip's place use. A setter replaces its data and calls refresh();
 * rebuild() then hands the painter the current weeks, money, hovered week and font.
 */
#include "accounting/src/ui/kit/charts/cash_forecast_chart.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include <algorithm>
#include <cmath>

namespace oz::accounting {

namespace {
constexpr qreal kCashForecastLeft = 52;
}

// With no current list keptOrNew makes a new one even for no weeks, so m_weeks is never null and
// itemCount() can read it unchecked.
CashForecastChart::CashForecastChart(std::vector<CashForecastWeek> weeks, Money money, QWidget *parent)
    : HoverChart(parent), m_weeks(charts::keptOrNew({}, std::move(weeks))), m_money(std::move(money))
{
    setObjectName(QStringLiteral("cashForecastChart"));
    refresh();
}

void CashForecastChart::setWeeks(std::vector<CashForecastWeek> weeks)
{
    m_weeks = charts::keptOrNew(m_weeks, std::move(weeks));
    refresh();
}

void CashForecastChart::setMoney(Money money)
{
    m_money = std::move(money);
    refresh();
}

// The 66 pixels are the 52 left of the plot and 14 right of it. With a width of 586 and 14 weeks
// the step is 520 / 13 = 40. The lower bound of 1 avoids a division by zero for a single week.
qreal CashForecastChart::pointStep() const { return (width() - 66) / qreal(std::max(itemCount() - 1, 1)); }

std::optional<int> CashForecastChart::indexAt(qreal x) const
{
    // Without this return the clamp below would get an upper bound of -1, under its lower bound of
    // 0, which std::clamp doesn't permit.
    if (itemCount() == 0)
        return std::nullopt;
    // The nearest week is always the hovered one, the first left of the plot, the last right of it.
    const double nearest = pointStep() > 0 ? std::round((x - kCashForecastLeft) / pointStep()) : 0;
    // At a step of 40, x = 150 gives 2.45 and so week 2, while x = 10 gives -1 and is clamped to
    // week 0.
    return int(std::clamp(nearest, 0.0, double(itemCount() - 1)));
}

HoverChart::TooltipPlace CashForecastChart::tooltipPlace(int index) const
{
    return {kCashForecastLeft + index * pointStep() + 12, 190, 10};
}

ChartTooltipContent CashForecastChart::tooltipFor(int index) const
{
    const CashForecastWeek &week = m_weeks->at(std::size_t(index));
    return {QStringLiteral("Week of ") + formatDay(week.weekStart),
            {tooltipRow(std::nullopt, QStringLiteral("Due in"), m_money.format(week.inflow)),
             tooltipRow(std::nullopt, QStringLiteral("Due out"), m_money.format(week.outflow)),
             tooltipRow(chartIncome(), QStringLiteral("Projected cash"), m_money.format(week.closing))}};
}

void CashForecastChart::rebuild() { adopt(m_painter, {m_weeks, m_money, hovered(), fontFamily()}); }

void CashForecastChart::paintChart(QPainter &painter) const { m_painter->paint(painter, size()); }

} // namespace oz::accounting
