/*
 * Draws a toast's icon as an outline in one colour, scaled to the box it is given. The circle,
 * triangle and bin icons are built here from fractions of the box, with paintMark() adding the
 * exclamation mark or the "i". The others are path strings handed to paintLineDrawing(). The
 * painter's state is saved first and restored at the end, so the caller's pen and brush survive.
 */
#include "components/toast/toast_icon.h"

#include "components/app_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

// A short stroke and a dot below it: the exclamation mark, upright or (for "i") upside down.
void paintMark(QPainter &painter, const QRectF &box, bool dotOnTop)
{
    const qreal x = box.center().x();
    const qreal h = box.height();
    // In a box 15 high the upright mark runs from 4.2 to 8.4 with its dot at 10.8; the "i" has its
    // dot at 4.5 and runs from 6.75 to 11.1.
    const qreal dotY = dotOnTop ? box.top() + h * 0.30 : box.top() + h * 0.72;
    const qreal from = dotOnTop ? box.top() + h * 0.45 : box.top() + h * 0.28;
    const qreal to = dotOnTop ? box.top() + h * 0.74 : box.top() + h * 0.56;
    painter.drawLine(QPointF(x, from), QPointF(x, to));
    // The point shows as a round dot as wide as the line because the caller's pen has round caps.
    painter.drawPoint(QPointF(x, dotY));
}

} // namespace

void paintToastIcon(QPainter &painter, ToastIcon icon, const QRectF &box, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A tenth of the box's width but never under 1.5: a box of 17 gets 1.7, and one of 12 still
    // gets 1.5.
    painter.setPen(QPen(color, qMax<qreal>(1.5, box.width() / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, a brush already set on the painter would fill the circles and the triangle.
    painter.setBrush(Qt::NoBrush);
    // Half of the line falls outside the shape it follows. The inset of 1 keeps that half within
    // the box up to a width of 20, where the pen is 2 wide.
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    switch (icon) {
    case ToastIcon::tickCircle: {
        painter.drawEllipse(inner);
        QPainterPath tick;
        // The tick goes down to its low point at 0.44, 0.68 and then up to the right; in a 15 by
        // 15 area that is 4.2, 7.8 to 6.6, 10.2 to 10.8, 5.4.
        tick.moveTo(inner.left() + inner.width() * 0.28, inner.top() + inner.height() * 0.52);
        tick.lineTo(inner.left() + inner.width() * 0.44, inner.top() + inner.height() * 0.68);
        tick.lineTo(inner.left() + inner.width() * 0.72, inner.top() + inner.height() * 0.36);
        painter.drawPath(tick);
        break;
    }
    case ToastIcon::exclamationCircle:
        painter.drawEllipse(inner);
        paintMark(painter, inner, false);
        break;
    case ToastIcon::infoCircle:
        painter.drawEllipse(inner);
        paintMark(painter, inner, true);
        break;
    case ToastIcon::warningTriangle: {
        QPainterPath triangle;
        triangle.moveTo(inner.center().x(), inner.top());
        triangle.lineTo(inner.right(), inner.bottom());
        triangle.lineTo(inner.left(), inner.bottom());
        triangle.closeSubpath();
        painter.drawPath(triangle);
        // The triangle is narrow at its top, so the mark's box starts 12% lower; its centre line
        // stays the same.
        paintMark(painter, inner.adjusted(0, inner.height() * 0.12, 0, 0), false);
        break;
    }
    case ToastIcon::deleteForever: {
        // A bin with its lid, and a cross on it.
        const qreal w = inner.width();
        const qreal h = inner.height();
        const qreal x = inner.left();
        const qreal y = inner.top();
        // The lid is wider than the bin, with a short handle above it. The bin's sides lean
        // inwards, from 0.56 of the width at the lid to 0.44 at the bottom, and its path stays
        // open because the lid closes it.
        painter.drawLine(QPointF(x + w * 0.12, y + h * 0.22), QPointF(x + w * 0.88, y + h * 0.22));
        painter.drawLine(QPointF(x + w * 0.38, y + h * 0.08), QPointF(x + w * 0.62, y + h * 0.08));
        QPainterPath bin;
        bin.moveTo(x + w * 0.22, y + h * 0.22);
        bin.lineTo(x + w * 0.28, y + h * 0.95);
        bin.lineTo(x + w * 0.72, y + h * 0.95);
        bin.lineTo(x + w * 0.78, y + h * 0.22);
        painter.drawPath(bin);
        painter.drawLine(QPointF(x + w * 0.40, y + h * 0.45), QPointF(x + w * 0.60, y + h * 0.72));
        painter.drawLine(QPointF(x + w * 0.60, y + h * 0.45), QPointF(x + w * 0.40, y + h * 0.72));
        break;
    }
    case ToastIcon::swapArrows:
        // The path icons get the whole box and the colour itself, not the inset area used above.
        paintLineDrawing(painter, R"(<path d="M4 8h15"/><path d="M15 4l4 4l-4 4"/><path d="M20 16H5"/><path d="M9 12l-4 4l4 4"/>)", box, color);
        break;
    case ToastIcon::personAdd:
        paintLineDrawing(painter, R"(<path d="M9 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M2 20a7 7 0 0 1 14 0"/><path d="M19 8v6"/><path d="M16 11h6"/>)",
                         box, color);
        break;
    case ToastIcon::personRemove:
        // The same figure as personAdd without the upright stroke, which turns the plus into a
        // minus.
        paintLineDrawing(painter, R"(<path d="M9 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M2 20a7 7 0 0 1 14 0"/><path d="M16 11h6"/>)", box, color);
        break;
    case ToastIcon::addTask:
        paintLineDrawing(painter, R"(<path d="M9 4h6v3H9z"/><path d="M9 5H6v16h12V5h-3"/><path d="M12 10v7"/><path d="M8.5 13.5h7"/>)", box,
                         color);
        break;
    case ToastIcon::addCircle:
        paintLineDrawing(painter, R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M12 8v8"/><path d="M8 12h8"/>)", box, color);
        break;
    case ToastIcon::shield:
        paintLineDrawing(painter, R"(<path d="M12 3l8 3v6c0 4.5-3.4 7.8-8 9c-4.6-1.2-8-4.5-8-9V6z"/>)", box, color);
        break;
    case ToastIcon::cancelCircle:
        paintLineDrawing(painter, R"(<path d="M12 3a9 9 0 1 0 0 18a9 9 0 1 0 0-18z"/><path d="M9 9l6 6"/><path d="M15 9l-6 6"/>)", box, color);
        break;
    }
    painter.restore();
}

} // namespace oz
