/*
 * Draws the arc as a stroked ring centred in the box, sized by the box's shorter side.
 */
#include "screens/projects/project_spinner.h"

#include <QPainter>

#include <algorithm>

namespace oz {

void paintSpinner(QPainter &painter, const QRectF &box, qreal phase, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(box.width(), box.height());
    const qreal line = std::max<qreal>(1.5, side / 8);
    // The stroke straddles the ring's outline, hence the half-line inset: a 16 by 16 box gives a
    // line of 2 and a ring of 14.
    const QRectF ring(box.center().x() - side / 2 + line / 2, box.center().y() - side / 2 + line / 2, side - line, side - line);
    QPen pen(colour, line);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Qt counts sixteenths of a degree counterclockwise, so the minus turns it clockwise: phase
    // 0.25 starts at -1440, or -90 degrees.
    painter.drawArc(ring, int(-phase * 360 * 16), 270 * 16);
    painter.restore();
}

} // namespace oz
