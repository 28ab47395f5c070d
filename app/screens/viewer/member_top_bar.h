#pragma once
// The member home's bar above its body: the greeting by the hour with the user's short name,
// today's date ("14 Dec 2026") and, for a signed-in user, the user menu chip whose sign-out
// runs the page's. The greeting and the date are read on the toolkit clock when it is made.
#include "components/screen_theme.h"
#include "components/user_menu_chip.h"

#include <QDate>
#include <QWidget>

namespace oz {

// "14 Dec 2026".
[[nodiscard]] QString memberDateText(QDate date);

class MemberTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 52;

    explicit MemberTopBar(UserMenuChip::SignOut signOut, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
