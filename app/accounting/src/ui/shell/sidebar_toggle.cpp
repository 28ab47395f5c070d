#include "accounting/src/ui/shell/sidebar_toggle.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <QPainter>

namespace oz::accounting {

SidebarToggle::SidebarToggle(bool collapsedPane, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_collapsedPane(collapsedPane)
{
    setObjectName(QStringLiteral("acSidebarToggle"));
    const QString label = collapsedPane ? QStringLiteral("Expand sidebar") : QStringLiteral("Collapse sidebar");
    setAccessibleName(label);
    setToolTip(label);
    setFixedSize(30, 30);
    repaintOnHover();
}

void SidebarToggle::setGlowing(bool glowing)
{
    m_glowing = glowing;
    update();
}

void SidebarToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = underMouse() || m_glowing;
    QColor border = AcColors::blue();
    border.setAlphaF(0.8);
    painter.setPen(m_glowing ? QPen(border, 1) : Qt::NoPen);
    painter.setBrush(lit ? acWhite(0.08) : Qt::transparent);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    paintAcIcon(painter, m_collapsedPane ? AcIcon::chevronsRight : AcIcon::chevronsLeft,
                QRectF((width() - 17) / 2.0, (height() - 17) / 2.0, 17, 17), acWhite(lit ? 0.9 : 0.4));
}

} // namespace oz::accounting
