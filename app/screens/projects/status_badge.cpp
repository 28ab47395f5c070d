/*
 * Paints a label as a pill: a tint of the theme's version of the badge colour at 10 % underneath,
 * the text centred over it in that colour at full strength.
 */
#include "screens/projects/status_badge.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

StatusBadge::StatusBadge(const QString &text, QRgb colour, ScreenTheme theme, QWidget *parent)
    : QLabel(text, parent)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("badge"));
    setFont(AppFonts::ui(12, 700));
    setContentsMargins(space::k8, space::k2, space::k8, space::k2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(m_theme(m_colour), 0.10));
    // A radius of half the height makes each end a semicircle whatever height the font gives.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setPen(m_theme(m_colour));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace oz
