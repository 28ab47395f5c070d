/*
 * Paints a surface-coloured bar with a one-pixel line along its bottom edge, and asks for a
 * repaint when `render` brings another view.
 */
#include "screens/admin_desktop/admin_top_bar_slot.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

AdminTopBarSlot::AdminTopBarSlot(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminTopBar"));
    setFixedHeight(kHeight);
}

void AdminTopBarSlot::render(AdminView currentView)
{
    // The counter lets the first call count even when it names the default view.
    if (currentView == m_view && m_renders > 0)
        return;
    ++m_renders;
    m_view = currentView;
    update();
}

void AdminTopBarSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
