/*
 * Draws one frame of the comparison in layers: grid and labels, then each period's background,
 * bars and name, then the zero line, the net curve with its shading, the dots and the pill of the
 * selected period. Amounts are turned into heights by one helper that scales them from the zero
 * line by progress, so bars, seams and curve grow together. The column loop also collects the net
 * points, which the curve, dots and pill need afterwards.
 */
#include "accounting/src/ui/kit/charts/comparison_painter.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_scale.h"
#include "accounting/src/ui/kit/charts/chart_shapes.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace oz::accounting::charts {

namespace {

constexpr qreal kComparisonLeft = 56;
constexpr qreal kComparisonTop = 22;
constexpr qreal kComparisonRadius = 6;
constexpr qreal kComparisonDimmed = 0.55;

// The pill sits 20 above the net point but is held below the canvas top. With a text height of 14
// it is 20 tall and its centre stays at 11 or lower, so its top edge is never above 1.
void comparisonNetPill(QPainter &painter, const QString &label, QPointF net, const QString &family)
{
    const QFont font = inFamily(acFont(11, 700), family);
    const QFontMetricsF metrics(font);
    const QSizeF pill(metrics.horizontalAdvance(label) + 14, metrics.height() + 6);
    const qreal centreY = std::max(net.y() - 20, metrics.height() / 2 + 4);
    const QRectF box(net.x() - pill.width() / 2, centreY - pill.height() / 2, pill.width(), pill.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(chartNet());
    painter.drawRoundedRect(box, pill.height() / 2, pill.height() / 2);
    painter.setFont(font);
    painter.setPen(AcColors::surface());
    painter.drawText(box, Qt::AlignCenter, label);
}

} // namespace

void ComparisonPainter::paint(QPainter &painter, QSizeF size) const
{
    const std::vector<ComparisonPoint> &list = *points;
    const qreal width = size.width();
    const qreal bottom = size.height() - 26;
    qint64 highest = 0;
    qint64 lowest = 0;
    for (const ComparisonPoint &point : list) {
        // The two costs are stacked in one bar, so the range must cover their sum and not just the
        // larger of them.
        const qint64 expenses = point.costOfSales + point.otherExpenses;
        highest = std::max({highest, point.sales, expenses, point.net()});
        lowest = std::min({lowest, point.sales, expenses, point.net()});
    }
    const double unit = minorPerMajor(money);
    // The floor of one major unit keeps a range to draw in when nothing is above zero.
    const ChartScale scale(money, double(lowest) / unit, std::max(double(highest) / unit, 1.0), kComparisonTop, bottom);
    const qreal zero = scale.y(0);
    // With zero at 200 and the full height at 100, a progress of 0.5 gives 150. Amounts on the
    // other side of zero grow away from it in the same way.
    const auto grown = [&](qint64 amount) { return zero + (scale.yMinor(amount) - zero) * progress; };

    const AxisText axis(fontFamily);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const double tick : scale.ticks()) {
        // Zero gets no dashes, as the solid line drawn after the bars marks it.
        if (tick != 0)
            dashed(painter, scale.snapped(tick), kComparisonLeft, width, 3, 7, QPen(gridColor(), 1));
    }
    scale.drawLabels(painter, 46, axis);

    const qreal w = (width - kComparisonLeft) / qreal(std::max<std::size_t>(list.size(), 1));
    // Leaves 24 of the column free, within limits: a column 60 wide gives bars of 18, one 100 wide
    // is capped at 30, and one 20 wide still gets 4.
    const qreal b = std::clamp((w - 24) / 2, qreal(4), qreal(30));
    std::vector<QPointF> nets;
    nets.reserve(list.size());
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ComparisonPoint &point = list[i];
        const int index = int(i);
        const bool marked = index == selected || index == hovered;
        // Columns fade only while one is hovered, and the selected one keeps its full colour too.
        // −1 tells the lambda below to leave a colour as it is.
        const qreal opacity = hovered && !marked ? kComparisonDimmed : -1;
        const auto dimmed = [opacity](QColor color) { return opacity < 0 ? color : withOpacity(color, opacity); };
        const qreal c = kComparisonLeft + (qreal(i) + 0.5) * w;
        if (marked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(index == selected ? AcColors::blue50() : withOpacity(AcColors::slate50(), 0.9));
            painter.drawRoundedRect(QRectF(kComparisonLeft + qreal(i) * w + 6, 10, w - 12, bottom - 10), 10, 10);
        }
        if (point.sales != 0)
            fill(painter, column(c - 2 - b, b, zero, grown(point.sales), kComparisonRadius), dimmed(chartIncome()),
                 point.sales > 0);
        // The last argument to column() is true only when no other expenses continue the stack
        // from this segment.
        if (point.costOfSales != 0)
            fill(painter,
                 column(c + 2, b, zero, grown(point.costOfSales), kComparisonRadius, point.otherExpenses == 0),
                 dimmed(chartExpense()), point.costOfSales > 0);
        if (point.otherExpenses != 0) {
            // Other expenses start where the cost of sales ends: costs of 300 and 100 fill 0 to
            // 300 and 300 to 400. Both ends pass through grown(), so the segments stay joined
            // during the growth.
            const qreal seam = grown(point.costOfSales);
            painter.fillPath(column(c + 2, b, seam, grown(point.costOfSales + point.otherExpenses), kComparisonRadius),
                             dimmed(chartOtherExpense()));
            // A line in the surface colour parts the two segments, needed only when both exist.
            // The pen is then cleared again for the next column.
            if (point.costOfSales != 0) {
                painter.setPen(QPen(AcColors::surface(), 1.5));
                painter.drawLine(QPointF(c + 2, seam), QPointF(c + 2 + b, seam));
                painter.setPen(Qt::NoPen);
            }
        }
        // Added for each period, even one without amounts, so that nets[i] always belongs to
        // list[i].
        nets.emplace_back(c, grown(point.net()));
        axis.draw(painter, point.label, {c, size.height() - 10}, {.center = true, .bold = marked});
    }
    painter.setPen(QPen(AcColors::lineStrong(), 1));
    painter.drawLine(QPointF(kComparisonLeft, zero), QPointF(width, zero));

    // A curve needs two points; a single period shows just its dot.
    if (nets.size() > 1) {
        const QPainterPath line = curve(nets);
        // The copy is closed along the zero line for the shading, while the original stays open so
        // that its stroke gets no sides or base.
        QPainterPath area = line;
        area.lineTo(nets.back().x(), zero);
        area.lineTo(nets.front().x(), zero);
        area.closeSubpath();
        // The shade fades out at the zero line, and the gradient continues its last, transparent
        // colour beyond it, so a net below zero has no shading.
        QLinearGradient shade(QPointF(kComparisonLeft, kComparisonTop), QPointF(kComparisonLeft, zero));
        shade.setColorAt(0, withOpacity(chartNet(), 0.1 * progress));
        shade.setColorAt(1, withOpacity(chartNet(), 0));
        // At a tenth of the net colour at most, the area's edge needs no smoothing, which would
        // cost a sixth of the frame.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(area, shade);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(chartNet(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(leadingShare(line, progress));
    }
    // Drawn after the curve so that the dots lie on top of it, those of the selected and hovered
    // periods larger.
    for (std::size_t i = 0; i < nets.size(); ++i) {
        const bool marked = int(i) == selected || int(i) == hovered;
        dot(painter, nets[i], marked ? 7 : 5.5, marked ? 5 : 3.5, chartNet());
    }
    // The selection is checked against the list, as it indexes both list and nets; a negative one
    // shows no pill. Waiting for the last 5% of the growth keeps the pill from riding up with the
    // curve.
    if (selected >= 0 && std::size_t(selected) < list.size() && progress > 0.95)
        comparisonNetPill(painter, money.compact(list[std::size_t(selected)].net()), nets[std::size_t(selected)],
                          fontFamily);
    painter.restore();
}

bool ComparisonPainter::needsRepaint(const ComparisonPainter &previous) const
{
    return points != previous.points || hovered != previous.hovered || selected != previous.selected ||
           !(money == previous.money) || progress != previous.progress;
}

} // namespace oz::accounting::charts
