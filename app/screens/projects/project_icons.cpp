/*
 * Draws the pin outline and, for the filled form, paints a solid head over it in the same colour.
 */
#include "screens/projects/project_icons.h"

#include "components/app_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace oz::projectIcons {

void paintPin(QPainter &painter, const QRectF &bounds, const QColor &colour, bool filled)
{
    paintAppIcon(painter, AppIcon::Pin, bounds, colour);
    if (!filled)
        return;
    // The pin's head, on the 24-point grid of the outline.
    const qreal unit = std::min(bounds.width(), bounds.height()) / 24.0;
    // The grid fits the shorter side and is centred: bounds 48 by 30 give a unit of 1.25, so a
    // grid 30 wide with 9 free on either side.
    const QPointF origin = bounds.center() - QPointF(12 * unit, 12 * unit);
    QPainterPath head(origin + QPointF(9, 3.5) * unit);
    for (const QPointF point : {QPointF(15, 3.5), QPointF(14, 9.5), QPointF(17, 12.5), QPointF(17, 14), QPointF(7, 14),
                                QPointF(7, 12.5), QPointF(10, 9.5)})
        head.lineTo(origin + point * unit);
    head.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(head, colour);
    painter.restore();
}

} // namespace oz::projectIcons
