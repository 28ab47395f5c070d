/*
 * Paints a square button by hand: fill and frame first, then the line drawing centred on top.
 * Hover, keyboard focus and a press feed one lit condition, which picks both the fill and the ink.
 * The parameters are set only at construction, so the size is fixed there once.
 */
#include "screens/tasks/create_task/icon_box.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

IconBox::IconBox(IconBoxParams params, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("iconBox"));
    setToolTip(m_params.tooltip);
    setAccessibleName(m_params.tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize IconBox::sizeHint() const
{
    const int side = m_params.small ? 26 : 30;
    return {side, side};
}

void IconBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = (m_hover.isOn() || hasFocus() || isDown()) && isEnabled();
    // Half a point in on each side keeps the whole 1-point pen inside the widget: a small box runs
    // from 0.5 to 25.5 of its 26 points.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = Qt::transparent;
    if (lit)
        fill = m_theme(m_params.danger ? colours::kDangerSoft : colours::kSurfaceMuted);
    painter.setPen(m_params.small ? QPen(m_theme(colours::kBorder), 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius::k6, radius::k6);
    QColor ink = m_theme(colours::kInkFaint);
    if (lit)
        ink = m_theme(m_params.danger ? colours::kDanger : colours::kInkSoft);
    const qreal side = m_params.small ? 13 : 16;
    paintLineDrawing(painter, m_params.icon, QRectF((width() - side) / 2, (height() - side) / 2, side, side), ink);
}

} // namespace oz
