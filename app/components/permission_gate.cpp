#include "components/permission_gate.h"

#include "data/login_service.h"

#include <QVBoxLayout>

namespace oz {

PermissionGate::PermissionGate(UserPermission permission, QWidget *child, QWidget *parent)
    : QWidget(parent), m_permission(permission), m_child(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_child);
    decide();
}

QSize PermissionGate::sizeHint() const
{
    return m_child->isVisibleTo(this) ? m_child->sizeHint() : QSize(0, 0);
}

void PermissionGate::showEvent(QShowEvent *event)
{
    decide();
    QWidget::showEvent(event);
}

void PermissionGate::decide()
{
    const bool allowed = LoginService::can(m_permission);
    m_child->setVisible(allowed);
    setSizePolicy(allowed ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                          : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setMaximumSize(allowed ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : QSize(0, 0));
    updateGeometry();
}

} // namespace oz
