#pragma once
// The sign-in page: the animated backdrop over the whole window and, above it, the sign-in
// card centred in the left half of a window wider than 745 points (in the whole page
// otherwise). Renders the session's sign-in holder (signInNotifierProvider) and sends it the
// form as an intent; when the holder is done, goes where it says: home, or the organization
// choice for a user without one. Each time it opens it starts the session's update check and
// shows what it finds (followUpdateCheck).
#include "components/screen_theme.h"
#include "notifiers/sign_in_notifier.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <chrono>

namespace oz {

class LoginBackground;
class LoginFormCard;

class LoginScreen final : public QWidget
{
    Q_OBJECT
public:
    // The pause after the success toast before the screen moves on.
    static inline const std::chrono::milliseconds &toastFeedbackDuration = SignInNotifier::feedbackPause;

    explicit LoginScreen(tk::Ref ref, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] LoginFormCard *form() const { return m_form; }
    // Where the card is centred: the left half when wide, the whole page otherwise.
    [[nodiscard]] QRect formBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render(const SignInState &previous, const SignInState &state);
    void goOn(const SignInState &state);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    LoginBackground *m_background;
    QWidget *m_box;
    LoginFormCard *m_form;
};

} // namespace oz
