/*
 * Shows a role as a pill whose size and painting come from shared helpers, so the widget itself
 * keeps just the role and theme, and asks for a new layout and repaint when the role changes.
 */
#include "screens/people/role_badge.h"

#include "screens/people/member_marks.h"
#include "screens/people/member_roles.h"

#include <QPainter>

#include <cmath>

namespace oz::people {

RoleBadge::RoleBadge(const QString &role, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("roleBadge"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setRole(role);
}

void RoleBadge::setRole(const QString &role)
{
    m_role = role;
    setAccessibleName(roleLabel(role));
    updateGeometry();
    update();
}

QSize RoleBadge::sizeHint() const
{
    const QSizeF size = roleBadgeSize(m_role);
    // Rounded up, so a pill 61.2 wide gets 62 pixels and keeps its edge.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

// Room for the dot and an ellipsis: the label is cut rather than the pill dropped.
QSize RoleBadge::minimumSizeHint() const
{
    return {2 * sizeHint().height(), sizeHint().height()};
}

void RoleBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRoleBadge(painter, rect(), m_role, m_theme);
}

} // namespace oz::people
