/*
 * Maps each week's closing balance to a point and draws from back to front: grid, labels, filled
 * area, line, hover guide and last dot. The scale is settled first from all the balances, because
 * the heights of everything after it come from it. The painter's state is saved before drawing and
 * restored at the end. An empty list draws nothing.
 */
#include "accounting/src/ui/kit/charts/line_painter.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_scale.h"
#include "accounting/src/ui/kit/charts/chart_shapes.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace oz::accounting::charts {

namespace {

constexpr qreal kLineLeft = 52;
constexpr qreal kLineTop = 10;
constexpr qreal kLineRightInset = 14;

QString lineWeekLabel(const QDate &day)
{
    return QString::number(day.day()) + QLatin1Char(' ') + shortMonthName(day.month());
}

void lineDot(QPainter &painter, QPointF at) { dot(painter, at, 6, 4, chartIncome()); }

} // namespace

void LinePainter::paint(QPainter &painter, QSizeF size) const
{
    const std::vector<CashForecastWeek> &list = *weeks;
    if (list.empty())
        return;
    const qreal width = size.width();
    const qreal bottom = size.height() - 22;
    const double unit = minorPerMajor(money);
    // Starting from 0 and 1 keeps zero on the scale and gives it a height even when every balance
    // is zero. Closings of 100 and 400 major units give 0 to 400; -300 and 500 give -300 to 500.
    double lo = 0;
    double hi = 1;
    for (const CashForecastWeek &week : list) {
        lo = std::min(lo, double(week.closing) / unit);
        hi = std::max(hi, double(week.closing) / unit);
    }
    const ChartScale scale(money, lo, hi, kLineTop, bottom);
    // Four weeks have three gaps, so a width of 366 leaves 300 and a step of 100. A single week
    // would divide by zero without the lower limit of 1; it stands at the left edge.
    const qreal step = (width - kLineLeft - kLineRightInset) / qreal(std::max<std::size_t>(list.size() - 1, 1));
    std::vector<QPointF> points;
    points.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        points.emplace_back(kLineLeft + qreal(i) * step, scale.yMinor(list[i].closing));

    const AxisText axis(fontFamily);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const double tick : scale.ticks()) {
        painter.setPen(QPen(tick == 0 ? AcColors::lineStrong() : gridColor(), 1));
        painter.drawLine(QPointF(kLineLeft, scale.snapped(tick)), QPointF(width - kLineRightInset, scale.snapped(tick)));
    }
    scale.drawLabels(painter, 44, axis);
    for (std::size_t i = 0; i < list.size(); i += 2)
        axis.draw(painter, lineWeekLabel(list[i].weekStart), {points[i].x(), size.height() - 9}, {.center = true});

    if (points.size() > 1) {
        QPainterPath line(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            line.lineTo(points[i]);
        QPainterPath area = line;
        // The area closes along the zero level and not the chart's bottom, so a negative balance
        // is filled upwards to zero.
        const qreal zero = scale.y(0);
        area.lineTo(points.back().x(), zero);
        area.lineTo(points.front().x(), zero);
        area.closeSubpath();
        painter.fillPath(area, withOpacity(chartIncome(), 0.1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(chartIncome(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(line);
    }
    // The index may be older than the list, so both ends are checked, the negative one before the
    // unsigned cast.
    if (hovered && *hovered >= 0 && std::size_t(*hovered) < points.size()) {
        const QPointF at = points[std::size_t(*hovered)];
        painter.setPen(QPen(AcColors::lineStrong(), 1));
        painter.drawLine(QPointF(at.x(), kLineTop), QPointF(at.x(), bottom));
        lineDot(painter, at);
    }
    lineDot(painter, points.back());
    painter.restore();
}

bool LinePainter::needsRepaint(const LinePainter &previous) const
{
    return weeks != previous.weeks || hovered != previous.hovered || !(money == previous.money);
}

} // namespace oz::accounting::charts
