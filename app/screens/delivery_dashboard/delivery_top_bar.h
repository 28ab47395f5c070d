#pragma once
// The delivery dashboard's top bar: the brand mark, the greeting of the hour with the signed-in
// user's short name and "Delivery Dashboard" under it, a blue count of queued jobs while there
// are any, and the user's amber avatar, whose press asks for the user sheet. With nobody
// signed in it shows neither the name nor the avatar.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QWidget>

#include <optional>

namespace oz {

class DeliveryTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;

    explicit DeliveryTopBar(ScreenTheme theme, QWidget *parent = nullptr);

    void setUser(std::optional<User> user);
    void setQueueCount(int count);
    [[nodiscard]] bool hasAvatar() const { return m_user.has_value(); }
    // Where the avatar stands; empty without a user.
    [[nodiscard]] QRect avatarRect() const;

signals:
    void avatarPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    ScreenTheme m_theme;
    std::optional<User> m_user;
    int m_queueCount = 0;
};

// An amber avatar circle in `circle` with the initials of `name`.
void paintDeliveryAvatar(QPainter &painter, const QRectF &circle, const QString &name, const ScreenTheme &theme);

} // namespace oz
