/*
 * Draws one frame of the income and expense columns. The amounts of all months first set the range
 * of the scale, and the scale then places the grid, the labels and the bars. Each month is drawn
 * back to front, from hover background to bars and name, and the zero line comes last, over the
 * feet of the bars. The painter's state is only read here.
 */
#include "accounting/src/ui/kit/charts/columns_painter.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_scale.h"
#include "accounting/src/ui/kit/charts/chart_shapes.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <QPainter>

#include <algorithm>

namespace oz::accounting::charts {

namespace {

constexpr qreal kColumnsLeft = 52;
constexpr qreal kColumnsTop = 8;

} // namespace

void ColumnsPainter::paint(QPainter &painter, QSizeF size) const
{
    const std::vector<MonthlyTotals> &list = *months;
    const qreal width = size.width();
    const qreal bottom = size.height() - 22;
    // Both extremes start at 0, so the zero line stays within the range even when all amounts have
    // the same sign.
    qint64 highest = 0;
    qint64 lowest = 0;
    for (const MonthlyTotals &month : list) {
        highest = std::max({highest, month.income, month.expenses});
        lowest = std::min({lowest, month.income, month.expenses});
    }
    const double unit = minorPerMajor(money);
    // At least one major unit high, so that an empty list or months of zeros still give a usable
    // range.
    const ChartScale scale(money, double(lowest) / unit, std::max(double(highest) / unit, 1.0), kColumnsTop, bottom);

    const AxisText axis(fontFamily);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(gridColor(), 1));
    for (const double tick : scale.ticks())
        painter.drawLine(QPointF(kColumnsLeft, scale.snapped(tick)), QPointF(width, scale.snapped(tick)));
    scale.drawLabels(painter, 44, axis);

    const qreal w = (width - kColumnsLeft) / qreal(std::max<std::size_t>(list.size(), 1));
    // Keeps 18 of each month's width free and caps the bar at 24: a month 60 wide gets bars of 21,
    // one 80 wide gets 24.
    const qreal b = std::min((w - 18) / 2, qreal(24));
    const qreal zero = scale.y(0);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MonthlyTotals &month = list[i];
        const qreal c = kColumnsLeft + (qreal(i) + 0.5) * w;
        // An empty hovered equals no index, so without a hovered month no background is drawn.
        if (hovered == int(i)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(AcColors::slate50());
            painter.drawRoundedRect(QRectF(kColumnsLeft + qreal(i) * w + 4, kColumnsTop, w - 8, bottom - kColumnsTop), 6, 6);
        }
        const auto bar = [&](qint64 amount, qreal left, const QColor &color) {
            if (amount == 0)
                return;
            painter.fillPath(column(left, b, zero, scale.yMinor(amount), 4), color);
        };
        // Income ends 1 left of the month's centre and expenses start 1 right of it, leaving a gap
        // of 2.
        bar(month.income, c - 1 - b, chartIncome());
        bar(month.expenses, c + 1, chartExpense());
        axis.draw(painter, shortMonthName(month.month.month()), {c, size.height() - 9}, {.center = true});
    }
    painter.setPen(QPen(AcColors::lineStrong(), 1));
    painter.drawLine(QPointF(kColumnsLeft, zero), QPointF(width, zero));
    painter.restore();
}

bool ColumnsPainter::needsRepaint(const ColumnsPainter &previous) const
{
    return months != previous.months || hovered != previous.hovered || !(money == previous.money);
}

} // namespace oz::accounting::charts
