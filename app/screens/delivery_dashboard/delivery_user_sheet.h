#pragma once
// The driver's own sheet, raised by the top bar's avatar: the avatar, name, e-mail and role,
// and a red "Sign out" row, which first closes the sheet and then runs the sign-out.
#include "core/models/user.h"
#include "screens/delivery_dashboard/delivery_sheet_frame.h"

#include <functional>

class QAbstractButton;

namespace oz {

class DeliveryUserSheet final : public DeliverySheetFrame
{
    Q_OBJECT
public:
    DeliveryUserSheet(const User &user, std::function<void()> signOut, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QAbstractButton *signOutButton() const { return m_signOutRow; }

private:
    std::function<void()> m_signOut;
    QAbstractButton *m_signOutRow;
};

} // namespace oz
