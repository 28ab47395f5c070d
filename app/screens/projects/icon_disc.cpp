/*
 * Fills an ellipse over the whole widget and strokes a line drawing in a smaller rectangle within
 * it, looking both colours up in the theme at each paint.
 */
#include "screens/projects/icon_disc.h"

#include "components/app_icon.h"

#include <QPainter>

namespace oz {

IconDisc::IconDisc(IconDiscLook look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_theme(std::move(theme))
{
    setFixedSize(m_look.side, m_look.side);
}

void IconDisc::setDrawing(const char *drawing)
{
    // Only the pointer is kept, so the text must outlive the widget, as a string literal does.
    m_look.drawing = drawing;
    update();
}

void IconDisc::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_look.disc));
    painter.drawEllipse(QRectF(rect()));
    const qreal inset = m_look.inset;
    paintLineDrawing(painter, m_look.drawing, QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_theme(m_look.ink));
}

} // namespace oz
