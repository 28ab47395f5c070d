#pragma once
// The sign-in page: the animated backdrop over the whole window and, above it, the sign-in
// card centred in the left half of a window wider than 745 points (in the whole page
// otherwise). Signs in or registers then signs in, loads the client companies and goes home,
// or to the organization choice for a user without one.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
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
    static inline std::chrono::milliseconds toastFeedbackDuration{3000};

    explicit LoginScreen(ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] LoginFormCard *form() const { return m_form; }
    // Where the card is centred: the left half when wide, the whole page otherwise.
    [[nodiscard]] QRect formBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // "Log in" or "Create account".
    [[nodiscard]] QCoro::Task<> authenticate();

    ScreenTheme m_theme;
    LoginBackground *m_background;
    QWidget *m_box;
    LoginFormCard *m_form;
};

} // namespace oz
