/*
 * A self-painted button that draws a round shade while the pointer is over it or it is held down,
 * then the icon centred on top. Its size is fixed at construction, and a click runs the callback
 * given there; an empty callback is accepted and does nothing.
 */
#include "accounting/src/ui/kit/ac_inline_icon_button.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

AcInlineIconButton::AcInlineIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, int iconSide, int padding,
                                       QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_iconSide(iconSide)
{
    setObjectName(QStringLiteral("acInlineIconButton"));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the pointer enters or leaves; the shade depends on underMouse(), so it
    // would otherwise go stale.
    setAttribute(Qt::WA_Hover);
    setFixedSize(iconSide + 2 * padding, iconSide + 2 * padding);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void AcInlineIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::slate100());
        painter.drawEllipse(QRectF(rect()));
    }
    // Dividing by 2.0 keeps half pixels, so an odd difference still centres: 22 wide with an icon
    // of 15 starts at 3.5.
    const qreal left = (width() - m_iconSide) / 2.0;
    const qreal top = (height() - m_iconSide) / 2.0;
    paintAcIcon(painter, m_icon, QRectF(left, top, m_iconSide, m_iconSide), AcColors::slate400());
}

} // namespace oz::accounting
