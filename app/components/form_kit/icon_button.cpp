/*
 * Paints a square button that holds only an icon. Each repaint works out from hover and focus
 * which fill and icon colour are wanted and hands them to two transitions, which give back the
 * colours to draw.
 */
#include "components/form_kit/icon_button.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

IconButton::IconButton(const QString &objectName, FormIcon icon, IconButtonStyle style, ScreenTheme theme,
                       QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_style(style)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_fill(this, style.duration)
    , m_ink(this, style.duration)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void IconButton::setIcon(FormIcon icon, QRgb colour)
{
    m_icon = icon;
    m_style.iconColour = colour;
    update();
}

QSize IconButton::sizeHint() const
{
    return {m_style.side, m_style.side};
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = m_hover.isOn() || hasFocus();
    // Half a pixel in on each side, a one-pixel outline falls on whole pixels: with a side of 26
    // its line covers 0 to 1 and 25 to 26.
    const QRectF square = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_style.border ? QPen(m_theme(*m_style.border), 1) : Qt::NoPen);
    painter.setBrush(m_fill.follow(lit ? m_theme(m_style.hoverFill) : faded(m_theme(m_style.hoverFill), 0)));
    painter.drawRoundedRect(square, m_style.radius, m_style.radius);
    if (hasFocus()) {
        painter.setPen(QPen(m_theme(colours::kPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), m_style.radius, m_style.radius);
    }
    const QRgb ink = lit && m_style.hoverIconColour ? *m_style.hoverIconColour : m_style.iconColour;
    const QRectF iconBox(QPointF(0, 0), QSizeF(m_style.iconSide, m_style.iconSide));
    // The centres are taken in floating point, as QRect::center() rounds down: a 14 icon in a side
    // of 26 moves by 13 - 7 = 6.
    paintFormIcon(painter, m_icon, iconBox.translated(QRectF(rect()).center() - iconBox.center()), m_ink.follow(m_theme(ink)));
}

} // namespace oz
