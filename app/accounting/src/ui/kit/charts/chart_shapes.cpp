/*
 * Builds and paints the charts' basic shapes from plain coordinates, keeping no state between
 * calls. Heights are painter coordinates that grow downward, so a bar that rises has its end at
 * the smaller y. Bars go from column() through roundedEnd() to fill(), while a growing line goes
 * from curve() through leadingShare(), which cuts it to the part reached so far.
 */
#include "accounting/src/ui/kit/charts/chart_shapes.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace oz::accounting::charts {

namespace {

// The cubic from `from` to `to` with the level control points of the net curve.
void levelCubicTo(QPainterPath &path, QPointF from, QPointF to)
{
    // Each control point has the height of its own end, which makes the curve level there. From
    // (0, 10) to (100, 50) they are (42, 10) and (58, 50).
    const qreal d = to.x() - from.x();
    path.cubicTo(QPointF(from.x() + 0.42 * d, from.y()), QPointF(to.x() - 0.42 * d, to.y()), to);
}

QPointF shapeLerp(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

} // namespace

// The radius is limited to half the width, and to the whole height when one end is rounded or half
// of it when both are, so arcs never overlap. A bar 20 wide and 4 high with radius 6 gets 4 for
// one end and 2 for two.
QPainterPath roundedEnd(const QRectF &rect, qreal radius, bool roundTop, bool roundBottom)
{
    const QRectF r = rect.normalized();
    const qreal top = roundTop ? std::min({radius, r.width() / 2, r.height() / (roundBottom ? 2 : 1)}) : 0;
    const qreal bottom = roundBottom ? std::min({radius, r.width() / 2, r.height() / (roundTop ? 2 : 1)}) : 0;
    QPainterPath path;
    path.moveTo(r.left(), r.top() + top);
    if (top > 0) {
        // Qt measures arc angles counterclockwise from three o'clock, so the negative sweeps trace
        // the outline clockwise. Each arc begins where the path already is, which keeps stray
        // joining lines out.
        path.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
        path.lineTo(r.right() - top, r.top());
        path.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    } else {
        path.lineTo(r.right(), r.top());
    }
    path.lineTo(r.right(), r.bottom() - bottom);
    if (bottom > 0) {
        path.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
        path.lineTo(r.left() + bottom, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    } else {
        path.lineTo(r.left(), r.bottom());
    }
    path.closeSubpath();
    return path;
}

// From 200 to 120 the bar grows upward and its top is rounded; from 200 to 260 it grows downward
// and its bottom is.
QPainterPath column(qreal left, qreal width, qreal from, qreal to, qreal radius, bool roundEnd)
{
    const QRectF rect(QPointF(left, std::min(from, to)), QPointF(left + width, std::max(from, to)));
    const bool upward = to < from;
    return roundedEnd(rect, roundEnd ? radius : 0, roundEnd && upward, roundEnd && !upward);
}

void fill(QPainter &painter, const QPainterPath &shape, const QColor &color, bool positive)
{
    const QRectF rect = shape.boundingRect();
    // The gradient runs from the top to the bottom of the shape's bounds, so the two stops swap
    // for a bar that grows downward, to keep the full colour at its far end.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    const QColor base = towardWhite(color, 0.28);
    gradient.setColorAt(0, positive ? color : base);
    gradient.setColorAt(1, positive ? base : color);
    painter.fillPath(shape, gradient);
}

// A single point gives a path with no segment, and no points give an empty path.
QPainterPath curve(const std::vector<QPointF> &points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        levelCubicTo(path, points[i - 1], points[i]);
    return path;
}

// Walks the path and uses up the length still to be drawn, copying whole segments until one is
// longer than what remains. The path has to be one unbroken run, as curve() makes it: an element
// that isn't a cubic is treated as a straight line from the previous point.
QPainterPath leadingShare(const QPainterPath &path, qreal share)
{
    if (share >= 1)
        return path;
    QPainterPath part;
    if (path.elementCount() == 0 || share <= 0)
        return part;
    qreal left = path.length() * share;
    QPointF at = path.elementAt(0);
    part.moveTo(at);
    for (int i = 1; i < path.elementCount();) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.type == QPainterPath::CurveToElement) {
            // Qt stores a cubic as three elements, two control points and the end, hence the step
            // of 3 below.
            const QPointF c1 = element, c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            QPainterPath segment(at);
            segment.cubicTo(c1, c2, to);
            const qreal length = segment.length();
            if (length >= left) {
                // de Casteljau at the parameter where the remaining length runs out.
                const qreal t = segment.percentAtLength(left);
                const QPointF a = shapeLerp(at, c1, t), b = shapeLerp(c1, c2, t), c = shapeLerp(c2, to, t);
                const QPointF d = shapeLerp(a, b, t), e = shapeLerp(b, c, t);
                // The cut piece is itself a cubic, with a and d as its control points, so it lies
                // exactly on the original curve.
                part.cubicTo(a, d, shapeLerp(d, e, t));
                return part;
            }
            part.cubicTo(c1, c2, to);
            left -= length;
            at = to;
            i += 3;
        } else {
            const QPointF to = element;
            const qreal length = QLineF(at, to).length();
            if (length >= left) {
                part.lineTo(shapeLerp(at, to, length > 0 ? left / length : 0));
                return part;
            }
            part.lineTo(to);
            left -= length;
            at = to;
            ++i;
        }
    }
    // Reached when rounding leaves a little length over after the last segment; the part is then
    // the whole path.
    return part;
}

// From 0 to 9 with dashes of 4 every 6, the lines are 0 to 4 and 6 to 9. The period must be above
// zero or the loop won't end.
void dashed(QPainter &painter, qreal y, qreal fromX, qreal toX, qreal dash, qreal period, const QPen &pen)
{
    // One call for every dash: a frame of the comparison chart holds hundreds of them.
    QVarLengthArray<QLineF, 256> dashes;
    for (qreal x = fromX; x < toX; x += period)
        dashes.append(QLineF(x, y, std::min(x + dash, toX), y));
    painter.save();
    painter.setPen(pen);
    painter.drawLines(dashes.constData(), int(dashes.size()));
    painter.restore();
}

// The surface disc goes first, since the coloured one on top leaves only its rim visible as a
// ring. The painter's pen and brush are restored for the caller.
void dot(QPainter &painter, QPointF centre, qreal outer, qreal inner, const QColor &color)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(AcColors::surface());
    painter.drawEllipse(centre, outer, outer);
    painter.setBrush(color);
    painter.drawEllipse(centre, inner, inner);
    painter.restore();
}

} // namespace oz::accounting::charts
