/*
 * Draws a status disc in layers: shadow, fill, white ring, then the mark. paintStatusCircle does
 * all the drawing from a look and a square, and the widget only adds a size and a margin around
 * it. The margin depends on the current look, so the look has to be stored before the size is
 * worked out.
 */
#include "components/status_circle.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {

void paintStatusCircle(QPainter &painter, const QRectF &circle, const StatusCircleLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = theme(look.fill);
    // Painted before the disc, which then covers the middle of the shadow.
    if (look.shadowOpacity > 0)
        paintSoftShadow(painter, circle, circle.width() / 2, {faded(fill, look.shadowOpacity), QPointF(0, 4), 12, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    // The ring and the marks are white in both looks.
    const QColor white = QColor::fromRgba(colours::kOnPrimary);
    if (look.border > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(white, look.border));
        // The pen straddles its path, so the path moves in by half the ring's width: a ring of 2
        // in a circle of 40 fills the outermost 2 pixels and no more.
        painter.drawEllipse(circle.adjusted(look.border / 2.0, look.border / 2.0, -look.border / 2.0, -look.border / 2.0));
    }
    const qreal side = look.markSide > 0 ? look.markSide : circle.width() / 2;
    const QRectF box(circle.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    // A circle of 44 gives a box of 22 and a stroke of 2.75; boxes under 16 stay at 2.
    const qreal stroke = std::max<qreal>(2, side / 8);
    switch (look.mark) {
    case StatusMark::none:
        break;
    case StatusMark::check: {
        QPainterPath tick;
        // The points are fractions of the box, so the tick scales with it.
        tick.moveTo(box.left() + side * 0.18, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.75);
        tick.lineTo(box.left() + side * 0.84, box.top() + side * 0.28);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        break;
    }
    case StatusMark::exclamation:
        painter.setPen(QPen(white, stroke, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(box.center().x(), box.top() + side * 0.15), QPointF(box.center().x(), box.top() + side * 0.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawEllipse(QPointF(box.center().x(), box.top() + side * 0.83), stroke * 0.6, stroke * 0.6);
        break;
    case StatusMark::bar:
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        // The bar is centred by its own size and ignores markSide.
        painter.drawRoundedRect(QRectF(circle.center() - QPointF(look.bar.width() / 2, look.bar.height() / 2), look.bar), look.barRadius,
                                look.barRadius);
        break;
    }
    painter.restore();
}

StatusCircle::StatusCircle(StatusCircleLook look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("statusCircle"));
    setFixedSize(m_look.diameter + 2 * margin(), m_look.diameter + 2 * margin());
}

void StatusCircle::setLook(StatusCircleLook look)
{
    m_look = look;
    setFixedSize(m_look.diameter + 2 * margin(), m_look.diameter + 2 * margin());
    // A look of the same diameter and margin causes no resize, so the repaint is asked for here.
    update();
}

int StatusCircle::margin() const
{
    return m_look.shadowOpacity > 0 ? space::k8 : 0;
}

void StatusCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintStatusCircle(painter, QRectF(margin(), margin(), m_look.diameter, m_look.diameter), m_look, m_theme);
}

} // namespace oz
