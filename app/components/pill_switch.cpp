/*
 * Paints a checkable button whose clicks, keys and checked state come from QAbstractButton; the
 * painting reads isChecked() and the focus afresh, so the switch keeps no state of its own beyond
 * the theme.
 */
#include "components/pill_switch.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

PillSwitch::PillSwitch(const QString &objectName, ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme))
{
    setObjectName(objectName);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void PillSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 1 leaves room for the outer half of the 1.5 wide focus ring.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(isChecked() ? colours::kSuccess : colours::kBorderStrong));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // At 40 by 22 the track is 38 by 20 and the knob 16, its left edge at 3 when off and 21 when
    // on.
    const qreal side = track.height() - 4;
    const qreal left = isChecked() ? track.right() - 2 - side : track.left() + 2;
    painter.setBrush(QColor::fromRgba(colours::kOnPrimary));
    painter.drawEllipse(QRectF(left, track.top() + 2, side, side));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_theme(colours::kPrimary), 1.5));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    }
}

} // namespace oz
