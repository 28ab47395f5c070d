#include "accounting/src/ui/kit/ac_square_icon_button.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

AcSquareIconButton::AcSquareIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setObjectName(QStringLiteral("acSquareIconButton"));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedSize(34, 34);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void AcSquareIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hasFocus() ? AcColors::blue() : AcColors::line(), 1));
    painter.setBrush(underMouse() || isDown() ? AcColors::slate50() : AcColors::surface());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    paintAcIcon(painter, m_icon, QRectF((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16), AcColors::slate500());
}

} // namespace oz::accounting
