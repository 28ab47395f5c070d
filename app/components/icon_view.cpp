/*
 * Paints an icon into a fixed square; the colour goes through the theme at paint time, so no toned
 * colour is stored that could go stale.
 */
#include "components/icon_view.h"

#include <QPainter>

namespace oz {

IconView::IconView(AppIcon icon, int side, QRgb colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setFixedSize(side, side);
}

void IconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintAppIcon(painter, m_icon, rect(), m_theme(m_colour));
}

} // namespace oz
