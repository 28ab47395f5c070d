/*
 * Paints one icon over the whole of a fixed square widget, calling the colour function at each
 * paint so a repaint picks up a new palette.
 */
#include "accounting/src/ui/kit/ac_icon_view.h"

#include <QPainter>

namespace oz::accounting {

AcIconView::AcIconView(AcIcon icon, int side, std::function<QColor()> color, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_color(std::move(color))
{
    setFixedSize(side, side);
}

void AcIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintAcIcon(painter, m_icon, QRectF(rect()), m_color());
}

} // namespace oz::accounting
