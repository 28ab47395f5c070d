/*
 * Turns money values into heights on a plot, and labels the ticks at those same heights.
 */
#include "accounting/src/ui/kit/charts/chart_scale.h"

#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/chart_text.h"
#include "accounting/src/ui/kit/charts/chart_ticks.h"

#include <cmath>

namespace oz::accounting::charts {

double minorPerMajor(const Money &money) { return std::pow(10.0, money.decimals()); }

// Only a reference to `money` is kept, so it must outlive the scale.
ChartScale::ChartScale(const Money &money, double lo, double hi, double top, double bottom)
    : m_money(money), m_ticks(charts::ticks(lo, hi)), m_unit(minorPerMajor(money)), m_top(top),
      m_bottom(bottom)
{
}

// The first tick lies at the bottom and the last at the top. For ticks 0 to 100 between 10 and
// 210, the value 25 gives 10 + 0.75 * 200 = 160.
double ChartScale::y(double value) const
{
    const double first = m_ticks.front();
    const double last = m_ticks.back();
    return m_top + (1 - (value - first) / (last - first)) * (m_bottom - m_top);
}

double ChartScale::snapped(double value) const { return std::round(y(value)) + 0.5; }

void ChartScale::drawLabels(QPainter &painter, double labelRight, const AxisText &axis) const
{
    for (const double tick : m_ticks) {
        // Rounded, because a product such as 0.29 * 100 falls just under 29 and would be truncated
        // to 28.
        const auto minor = qint64(std::llround(tick * m_unit));
        axis.draw(painter, compactWithoutCode(m_money, minor), {labelRight, snapped(tick)}, {.alignRight = true});
    }
}

} // namespace oz::accounting::charts
