/*
 * Fills its rectangle with a themed colour and paints an optional icon in the middle.
 */
#include "components/tinted_tile.h"

#include "components/app_icon.h"

#include <QPainter>

namespace oz {

TintedTile::TintedTile(Look look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_theme(std::move(theme))
{
}

void TintedTile::setLook(Look look)
{
    m_look = look;
    update();
}

void TintedTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_look.fill));
    // Half the shorter side makes a circle only in a square tile: 40 by 24 gives a radius of 12
    // and a pill.
    const qreal corner = m_look.radius < 0 ? std::min(width(), height()) / 2.0 : m_look.radius;
    painter.drawRoundedRect(QRectF(rect()), corner, corner);
    if (m_look.icon) {
        // The default side of 0 leaves an empty box, so an icon needs iconSide too.
        const qreal side = m_look.iconSide;
        paintLineDrawing(painter, m_look.icon, QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                         m_theme(m_look.iconColour));
    }
}

} // namespace oz
