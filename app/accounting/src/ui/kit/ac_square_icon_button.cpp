/*
 * Paints a square button by hand from its icon, its compact flag and the hover, press, focus and
 * enabled states, and runs a callback on a click. The setters change what paintEvent reads and
 * then ask for a repaint.
 */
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
    // The callback may be empty; calling an empty std::function would throw.
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void AcSquareIconButton::setCompact(bool compact)
{
    m_compact = compact;
    // sizeHint() returns size(), so this also changes what a layout is told.
    setFixedSize(compact ? QSize(28, 28) : QSize(34, 34));
    update();
}

void AcSquareIconButton::setIconKind(AcIcon icon, const QString &tooltip)
{
    m_icon = icon;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    update();
}

void AcSquareIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isEnabled() && (underMouse() || isDown());
    // A button that cannot act now fades, as the kit's buttons do.
    if (!isEnabled())
        painter.setOpacity(0.45);
    // Half a pixel in on each side keeps the 1-wide border sharp and inside the widget: at 34 wide
    // it runs from 0.5 to 33.5.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_compact) {
        painter.setPen(hasFocus() ? QPen(AcColors::blue(), 1) : Qt::NoPen);
        painter.setBrush(lit ? AcColors::slate100() : QColor(Qt::transparent));
    } else {
        painter.setPen(QPen(hasFocus() ? AcColors::blue() : AcColors::line(), 1));
        painter.setBrush(lit ? AcColors::slate50() : AcColors::surface());
    }
    painter.drawRoundedRect(frame, m_compact ? 6 : 8, m_compact ? 6 : 8);
    // Centres the 16-wide icon: 9 from each edge at 34, 6 at 28.
    paintAcIcon(painter, m_icon, QRectF((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16), AcColors::slate500());
}

} // namespace oz::accounting
