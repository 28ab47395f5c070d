/*
 * Paints a themed rounded rectangle with a one-pixel border behind whatever a subclass or owner
 * puts on it.
 */
#include "components/surface_card.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

SurfaceCard::SurfaceCard(int radius, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_radius(radius)
{
}

void SurfaceCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // Half a pixel in on each side, the pen stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

} // namespace oz
