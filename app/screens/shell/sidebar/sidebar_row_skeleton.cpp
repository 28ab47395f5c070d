#include "screens/shell/sidebar/sidebar_row_skeleton.h"

#include "screens/shell/sidebar/sidebar_row.h"

#include <QPainter>

namespace oz {

SidebarItemRowSkeleton::SidebarItemRowSkeleton(bool collapsed, QWidget *parent)
    : PulseBox(0.1, 0.25, ScreenTheme{}, parent, std::chrono::seconds(1))
    , m_collapsed(collapsed)
{
    setObjectName(QStringLiteral("sidebarItemRowSkeleton"));
    setFixedHeight(34);
}

void SidebarItemRowSkeleton::paintEvent(QPaintEvent *)
{
    const qreal value = opacity();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The background stays at a fifth of the pulse: at 0.25 it is painted at 0.05.
    painter.setBrush(onSidebar(0.2 * value));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    painter.setBrush(onSidebar(value));
    const qreal circleX = m_collapsed ? (width() - 16) / 2.0 : 10;
    painter.drawEllipse(QRectF(circleX, (height() - 16) / 2.0, 16, 16));
    if (m_collapsed)
        return;
    // The bar starts at 10 + 16 + 10 = 36, where an expanded navigation row starts its label.
    painter.drawRoundedRect(QRectF(36, (height() - 11) / 2.0, 76, 11), 5, 5);
    painter.setBrush(onSidebar(0.7 * value));
    painter.drawRoundedRect(QRectF(width() - 10 - 16, (height() - 11) / 2.0, 16, 11), 5, 5);
}

} // namespace oz
