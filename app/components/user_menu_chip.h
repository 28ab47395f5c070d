#pragma once
// The signed-in user's pill at the right of the desktop top bars: the initial and short name of
// the user the page watched. A click (or Enter) drops down a card with the user's name, e-mail
// and role, three entries and "Sign out", which asks first and then runs the sign-out action the
// top bar gives. A click outside the card, or Escape, closes it; the click outside reaches
// nothing else.
#include "components/menu_panel.h"
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace oz {

class UserMenuCard;

// The first letter of the initials for the chip, up to two for the card; "A" without any.
[[nodiscard]] QString avatarLetters(const QString &name, int letters);

class UserMenuChip final : public QWidget
{
    Q_OBJECT
public:
    using SignOut = std::function<QCoro::Task<>()>;
    static constexpr int kAnimationMs = 200;

    UserMenuChip(User user, SignOut signOut, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~UserMenuChip() override;

    [[nodiscard]] bool isOpen() const { return m_card != nullptr; }
    [[nodiscard]] UserMenuCard *card() const { return m_card; }
    [[nodiscard]] QString shortName() const { return m_user.nameShort(); }
    [[nodiscard]] QSize sizeHint() const override;

    // The user after a change (a saved profile); an open card shows it from its next opening.
    void setUser(User user);
    void toggle();
    void show();
    void close();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void removeOverlay();

    SignOut m_signOut;
    ScreenTheme m_theme;
    User m_user;
    QPointer<UserMenuCard> m_card;
    QPointer<QWidget> m_barrier;
    QVariantAnimation *m_animation;
    bool m_closing = false;
};

// The dropped-down card.
class UserMenuCard final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kWidth = 256;

    UserMenuCard(User user, std::function<void()> close, UserMenuChip::SignOut signOut, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] bool isConfirming() const { return m_confirming; }
    [[nodiscard]] bool isSigningOut() const { return m_signingOut; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setConfirming(bool confirming);
    QCoro::Task<> signOut();

    User m_user;
    UserMenuChip::SignOut m_signOut;
    ScreenTheme m_theme;
    bool m_confirming = false;
    bool m_signingOut = false;
    QWidget *m_signOutItem;
    QWidget *m_confirmRow;
};

} // namespace oz
