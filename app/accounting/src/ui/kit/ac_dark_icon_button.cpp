/*
 * Draws a fixed 30 by 30 icon button, leaving the tap to AcTapTarget and reading the pointer's
 * presence afresh at each paint.
 */
#include "accounting/src/ui/kit/ac_dark_icon_button.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

AcDarkIconButton::AcDarkIconButton(AcIcon icon, const QString &tooltip, AcDarkIconLook look, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_icon(icon), m_look(look)
{
    setAccessibleName(tooltip);
    setToolTip(tooltip);
    setFixedSize(30, 30);
    // The ground depends on underMouse(), so the pointer's coming and going has to cause a
    // repaint.
    repaintOnHover();
}

void AcDarkIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(acWhite(0.08));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    const qreal side = m_look.iconSide;
    // Centres the icon: the default side of 16 leaves 7 pixels all round.
    paintAcIcon(painter, m_icon, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), acWhite(m_look.iconOpacity));
}

} // namespace oz::accounting
