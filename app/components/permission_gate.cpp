/*
 * Shows or hides a child by the user's permission and takes no room while it is hidden; the
 * constructor adds the child before it applies the first user.
 */
#include "components/permission_gate.h"

#include "core/models/user_permissions.h"

#include <QVBoxLayout>

namespace oz {

PermissionGate::PermissionGate(UserPermission permission, const std::optional<User> &user, QWidget *child, QWidget *parent)
    : QWidget(parent), m_permission(permission), m_child(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_child);
    setUser(user);
}

QSize PermissionGate::sizeHint() const
{
    // Asks whether the child would show along with the gate, so the answer holds before the gate
    // is on screen.
    return m_child->isVisibleTo(this) ? m_child->sizeHint() : QSize(0, 0);
}

void PermissionGate::setUser(const std::optional<User> &user)
{
    const bool allowed = can(user, m_permission);
    m_child->setVisible(allowed);
    setSizePolicy(allowed ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                          : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setMaximumSize(allowed ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : QSize(0, 0));
    updateGeometry();
}

} // namespace oz
