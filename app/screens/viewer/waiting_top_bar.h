#pragma once
// The waiting page's top bar, 58 points on white over a hairline: the logo square, the brand
// over the organization's name, the amber "Pending" pill and, only with a signed-in user, the
// avatar that opens the account sheet.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace oz {

class ElidedLabel;
class WaitingBadge;

class WaitingTopbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;
    static constexpr int kLogoSide = 30;
    static constexpr int kAvatarSide = 34;
    static constexpr int kSideMargin = 20;

    WaitingTopbar(std::function<void()> onAvatar, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const std::optional<User> &user, const QString &organizationName);

    [[nodiscard]] WaitingBadge *avatar() const { return m_avatar; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    ElidedLabel *m_organization;
    WaitingBadge *m_avatar;
};

// The bar's white ground and bottom hairline, shared with its loading form.
void paintWaitingBar(QPainter &painter, const QRect &bar, const ScreenTheme &theme);

} // namespace oz
