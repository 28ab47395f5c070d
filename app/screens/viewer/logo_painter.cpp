/*
 * Draws the mark from fractions of the box, so one set of numbers serves any size. The two dots go
 * first, then the faint curve through them, and the tick last so that it lies on top.
 */
#include "screens/viewer/logo_painter.h"

#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {

void LogoPainter::paint(QPainter &painter, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // In a 40 by 40 box at the origin, at(0.19, 0.66) is the point (7.6, 26.4).
    const auto at = [&box, w, h](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    // The mark is white on the blue square in both looks.
    const QColor white = QColor::fromRgba(colours::kOnPrimary);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(white, 0.5));
    // Both radii come from the width, as the pen widths below do, so the dots stay round in a box
    // that is not square.
    painter.drawEllipse(at(0.19, 0.66), 0.065 * w, 0.065 * w);
    painter.setBrush(faded(white, 0.7));
    painter.drawEllipse(at(0.48, 0.34), 0.065 * w, 0.065 * w);

    QPainterPath curve(at(0.19, 0.66));
    curve.cubicTo(at(0.19, 0.66), at(0.30, 0.34), at(0.48, 0.34));
    // The control points on either side of the joint share its height, 0.34, so the two pieces
    // meet there without a kink.
    curve.cubicTo(at(0.66, 0.34), at(0.64, 0.66), at(0.81, 0.55));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(faded(white, 0.35), 0.055 * w, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);

    QPainterPath tick(at(0.35, 0.51));
    tick.lineTo(at(0.48, 0.65));
    tick.lineTo(at(0.81, 0.33));
    painter.setPen(QPen(white, 0.077 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.restore();
}

} // namespace oz
