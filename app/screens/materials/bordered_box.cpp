/*
 * Paints a rounded, bordered background behind whatever layout its owner installs, asking the
 * theme for both colours at each paint and insetting the outline half a pixel so that its 1 px
 * stroke stays sharp and whole.
 */
#include "screens/materials/bordered_box.h"

#include <QPainter>

namespace oz {

BorderedBox::BorderedBox(const QString &objectName, Look look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_theme(std::move(theme))
{
    setObjectName(objectName);
}

void BorderedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(m_look.border), 1));
    painter.setBrush(m_theme(m_look.fill));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_look.radius, m_look.radius);
}

} // namespace oz
