#pragma once
// The waiting page's welcome: the user's avatar, "Welcome, …!" and the organization joined,
// over the pulsing amber dot that says the role is being set up.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class PulsedMark;
class WaitingBadge;
class WaitingPill;

class WaitingWelcomeCard final : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingWelcomeCard(ScreenTheme theme, QWidget *parent = nullptr);

    void render(const std::optional<User> &user, const QString &organizationName);
    // The pulse animation's value, 0 to 1.
    void setPulse(double pulse);

private:
    ScreenTheme m_theme;
    WaitingBadge *m_avatar;
    QLabel *m_title;
    WaitingPill *m_joined;
    PulsedMark *m_dot;
};

} // namespace oz
