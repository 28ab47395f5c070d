#pragma once
// Soft drop shadows for painted cards, the way a design tool specifies them: a colour, an
// offset, a blur radius and a spread around a rounded rectangle. One blurred corner and the
// half lines of its two sides are cached, drawn again mirrored for the other corners and
// stretched along the sides, so a frame that repaints the same card again costs a few image
// draws, and a large card's shadow keeps no more memory than a small one's.
#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace oz {

struct SoftShadow {
    QColor colour;
    QPointF offset;
    qreal blur = 0;
    qreal spread = 0;
};

// Paints `shadow` under the rounded rectangle `rect` (corner `radius`).
void paintSoftShadow(QPainter &painter, const QRectF &rect, qreal radius, const SoftShadow &shadow);

// Where to place a dialog whose card lies `shadowMargin` inside its edges (the room for the
// card's shadow) so that the card keeps `cardInsets` from the window's edges: the shadow's room
// reaches past them, up to the window's edge, rather than narrowing the card.
[[nodiscard]] inline QMargins insetsForShadowedCard(QMargins cardInsets, int shadowMargin)
{
    return cardInsets - QMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
}

} // namespace oz
