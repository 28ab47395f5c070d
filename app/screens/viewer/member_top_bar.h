#pragma once
// The member home's bar above its body: the greeting by the hour with the user's short name,
// today's date ("14 Dec 2026") and, for a signed-in user, the user menu chip whose sign-out
// runs the page's. The greeting and the date are read on the toolkit clock when it is made; the
// user is the one the page watched.
#include "components/screen_theme.h"
#include "components/user_menu_chip.h"
#include "core/models/user.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

// "14 Dec 2026".
[[nodiscard]] QString memberDateText(QDate date);

class MemberTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 52;

    explicit MemberTopBar(UserMenuChip::SignOut signOut, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::optional<User> &user);
    // At phone width the date gives its room to the greeting and the chip.
    void setCompact(bool compact);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UserMenuChip::SignOut m_signOut;
    ScreenTheme m_theme;
    QString m_greetingWord;
    QLabel *m_greeting;
    QWidget *m_dot;
    QLabel *m_date;
    UserMenuChip *m_chip = nullptr;
};

} // namespace oz
