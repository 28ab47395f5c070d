#pragma once
// The sign-in card: brand, title, the fields of signing in or registering, the submit button
// and the mode switch. While loading it disables every input and shows the loading animation
// in place of the submit button. It owns no rules: submitRequested() asks the screen to act.
#include "components/screen_theme.h"

#include <QWidget>

class QAction;
class QLabel;

namespace oz {

class LoadingCaption;
class LoginField;
class LottieView;
class RoleButton;

class LoginFormCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 420;
    static constexpr int kShadowMargin = 28;

    explicit LoginFormCard(ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] bool isSigningIn() const { return m_signingIn; }
    // Switches between signing in and registering; what was typed is kept.
    void setSigningIn(bool signingIn);
    [[nodiscard]] bool isPasswordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    void setLoading(bool loading);

    [[nodiscard]] QString email() const;
    [[nodiscard]] QString password() const;
    [[nodiscard]] QString confirmation() const;
    [[nodiscard]] QString displayName() const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void submitRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildContent();
    void applyEyeIcon();
    void render();

    ScreenTheme m_theme;
    QWidget *m_content = nullptr;
    bool m_signingIn = true;
    bool m_passwordHidden = true;
    bool m_loading = false;
    QLabel *m_title;
    QLabel *m_subtitle;
    LoginField *m_name;
    LoginField *m_email;
    LoginField *m_password;
    LoginField *m_confirmation;
    QAction *m_passwordToggle;
    RoleButton *m_forgotPassword;
    RoleButton *m_submit;
    QWidget *m_loadingBox;
    LottieView *m_animation;
    LoadingCaption *m_caption;
    QLabel *m_modeQuestion;
    RoleButton *m_modeSwitch;
    QWidget *m_nameGap;
    QWidget *m_confirmationGap;
    QWidget *m_registerGap;
};

} // namespace oz
