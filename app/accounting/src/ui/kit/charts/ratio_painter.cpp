/*
 * Draws a stacked bar for each period, cost of sales below and other expenses on top, measured
 * against reference lines at `per` and `average`. The scale is fixed first from the full amounts,
 * so it stays still while `progress` raises the bars from the baseline. Slots, bars and labels all
 * derive from the same left margin and right band. The reference lines come last and so lie over
 * the bars.
 */
#include "accounting/src/ui/kit/charts/ratio_painter.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_scale.h"
#include "accounting/src/ui/kit/charts/chart_shapes.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace oz::accounting::charts {

namespace {

constexpr qreal kRatioLeft = 56;
constexpr qreal kRatioTop = 14;
constexpr qreal kRatioRightBand = 76;
constexpr qreal kRatioRadius = 6;

struct RatioReference {
    qint64 amount = 0;
    QColor color;
    QString label;
    bool dashed = true;
};

void ratioReference(QPainter &painter, const ChartScale &scale, qreal width, const RatioReference &line, const QString &family)
{
    const qreal y = scale.snapped(double(line.amount) / scale.unit());
    const qreal right = width - kRatioRightBand;
    const QPen pen(line.color, 1.5);
    if (line.dashed) {
        dashed(painter, y, kRatioLeft, right, 4, 8, pen);
    } else {
        painter.setPen(pen);
        painter.drawLine(QPointF(kRatioLeft, y), QPointF(right, y));
    }
    const QFont font = inFamily(acFont(10.5, 700), family);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(line.color);
    // The label starts 8 into the right band and is cut at 68, which together use up the band's
    // 76. A baseline half of ascent minus descent below the line centres the text on it.
    painter.drawText(QPointF(right + 8, y + (metrics.ascent() - metrics.descent()) / 2), acElided(font, line.label, 68));
}

} // namespace

void RatioPainter::paint(QPainter &painter, QSizeF size) const
{
    const std::vector<RatioPoint> &list = *points;
    const qreal width = size.width();
    const qreal right = width - kRatioRightBand;
    const qreal bottom = size.height() - 26;
    // Periods without a cost are passed over, as they get no bar below. With `per` at 1000 and a
    // tallest stack of 1500, the scale ends at 1620.
    qint64 highest = per;
    for (const RatioPoint &point : list) {
        if (point.costPerSales)
            highest = std::max(highest, *point.costPerSales + point.otherPerSales.value_or(0));
    }
    // The break-even level always shows, with some room above the tallest bar.
    const double top = std::max(double(highest) * 1.08, 1.0);
    const ChartScale scale(money, 0, top / minorPerMajor(money), kRatioTop, bottom);
    const qreal zero = bottom;
    // Moves a height from the baseline towards its final place. With the baseline at 200 and a
    // final y of 80, half progress gives 200 - 60 = 140.
    const auto grown = [&](qint64 amount) { return zero + (scale.yMinor(amount) - zero) * progress; };

    const AxisText axis(fontFamily);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const double tick : scale.ticks()) {
        if (tick != 0)
            dashed(painter, scale.snapped(tick), kRatioLeft, right, 4, 8, QPen(gridColor(), 1));
    }
    scale.drawLabels(painter, 46, axis);

    const qreal w = (width - kRatioLeft - kRatioRightBand) / qreal(std::max<std::size_t>(list.size(), 1));
    // The bar is 14 narrower than its slot but stays between 4 and 30: slots of 60, 30 and 10 give
    // bars of 30, 16 and 4.
    const qreal b = std::clamp(w - 14, qreal(4), qreal(30));
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RatioPoint &point = list[i];
        const bool isHovered = hovered == int(i);
        // Fades a colour only while some period is hovered and this is not the one; with no hover
        // the bars keep their full colours.
        const auto dimmed = [&](QColor color) { return hovered && !isHovered ? withOpacity(color, 0.55) : color; };
        const qreal c = kRatioLeft + (qreal(i) + 0.5) * w;
        if (isHovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(AcColors::slate50(), 0.9));
            painter.drawRoundedRect(QRectF(kRatioLeft + qreal(i) * w + 3, 8, w - 6, bottom - 8), 10, 10);
        }
        axis.draw(painter, point.label, {c, size.height() - 10}, {.center = true, .bold = isHovered});
        // No cost is different from a cost of zero: it gets a dash in place of a bar, while zero
        // goes on and may still show other expenses.
        if (!point.costPerSales) {
            axis.draw(painter, QStringLiteral("–"), {c, zero - 8}, {.center = true});
            continue;
        }
        // A negative cost counts as zero, so other expenses are stacked from the baseline and not
        // from below it.
        const qint64 cost = std::max<qint64>(*point.costPerSales, 0);
        const qint64 other = point.otherPerSales.value_or(0);
        const qreal costTop = grown(cost);
        if (*point.costPerSales > 0)
            fill(painter, column(c - b / 2, b, zero, costTop, kRatioRadius, other <= 0), dimmed(chartExpense()), true);
        if (other > 0) {
            painter.fillPath(column(c - b / 2, b, costTop, grown(cost + other), kRatioRadius), dimmed(chartOtherExpense()));
            // A thin line in the surface colour parts the two segments, and is needed only when
            // both are there. The pen is then switched off again so that later shapes get no
            // outline.
            if (*point.costPerSales > 0) {
                painter.setPen(QPen(AcColors::surface(), 1.5));
                painter.drawLine(QPointF(c - b / 2, costTop), QPointF(c + b / 2, costTop));
                painter.setPen(Qt::NoPen);
            }
        }
    }
    painter.setPen(QPen(AcColors::lineStrong(), 1));
    painter.drawLine(QPointF(kRatioLeft, zero), QPointF(right, zero));
    ratioReference(painter, scale, width, {per, AcColors::red700(), QStringLiteral("Break-even"), false}, fontFamily);
    // The average waits until the bars have almost reached their full height, so it is not
    // compared with bars still growing.
    if (progress > 0.95)
        ratioReference(painter, scale, width,
                  {average, chartNet(), QStringLiteral("Avg ") + compactWithoutCode(money, average)}, fontFamily);
    painter.restore();
}

bool RatioPainter::needsRepaint(const RatioPainter &previous) const
{
    // `progress` counts as a difference, so each painter made with a new value asks for a repaint
    // and the growth becomes visible.
    return points != previous.points || per != previous.per || average != previous.average ||
           hovered != previous.hovered || !(money == previous.money) || progress != previous.progress;
}

} // namespace oz::accounting::charts
