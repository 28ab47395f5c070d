#pragma once
// Shows its child only while the signed-in user's role allows the permission; otherwise it is
// an empty box of no size. Decides again every time it is shown. Only for screens of a
// signed-in user.
#include "enums/user_permission.h"

#include <QWidget>

namespace oz {

class PermissionGate final : public QWidget
{
public:
    PermissionGate(UserPermission permission, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void decide();

    UserPermission m_permission;
    QWidget *m_child;
};

} // namespace oz
