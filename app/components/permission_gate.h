#pragma once
// Shows its child only while the user's role allows the permission; otherwise it is an empty
// box of no size. The page that watched the signed-in user hands it over, and again with
// setUser after every change. Only for screens of a signed-in user.
#include "core/models/user.h"
#include "enums/user_permission.h"

#include <QWidget>

#include <optional>

namespace oz {

class PermissionGate final : public QWidget
{
public:
    PermissionGate(UserPermission permission, const std::optional<User> &user, QWidget *child, QWidget *parent = nullptr);

    void setUser(const std::optional<User> &user);
    [[nodiscard]] QSize sizeHint() const override;

private:
    UserPermission m_permission;
    QWidget *m_child;
};

} // namespace oz
