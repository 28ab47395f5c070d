#pragma once
// The shapes the chart painters share, built by hand on QPainterPath: bars whose far corners
// alone are rounded, the bars' gradient, the smooth net curve and a share of it, dashed lines and
// the ringed dots.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;
class QPen;

namespace oz::accounting::charts {

// A rectangle with the two corners of its top (or bottom) edge rounded to `radius`, the others
// square; the radius shrinks to what the rectangle can hold.
[[nodiscard]] QPainterPath roundedEnd(const QRectF &rect, qreal radius, bool roundTop, bool roundBottom);

// One bar from `from` to `to` (heights), `width` wide from x `left`; with `roundEnd` the two corners
// at the `to` end have `radius`.
[[nodiscard]] QPainterPath column(qreal left, qreal width, qreal from, qreal to, qreal radius, bool roundEnd = true);

// Fills `shape` with `color` at the bar's far end fading to the colour 28 % toward white at its
// base; `positive` bars grow upward.
void fill(QPainter &painter, const QPainterPath &shape, const QColor &color, bool positive);

// Through the points, each joined to the next by a cubic that is level at both ends.
[[nodiscard]] QPainterPath curve(const std::vector<QPointF> &points);
// The first `share` (0 to 1) of `path`'s length, cut exactly inside the segment where it ends.
[[nodiscard]] QPainterPath leadingShare(const QPainterPath &path, qreal share);

// A horizontal line at `y` from `fromX` to `toX` in dashes `dash` long starting every `period`,
// the last one cut at `toX`.
void dashed(QPainter &painter, qreal y, qreal fromX, qreal toX, qreal dash, qreal period, const QPen &pen);

// A `surface` disc of `outer` radius under a `color` disc of `inner` radius.
void dot(QPainter &painter, QPointF centre, qreal outer, qreal inner, const QColor &color);

} // namespace oz::accounting::charts
