#pragma once
// The sign-in page: the animated backdrop over the whole window and, above it, the sign-in
// card centred in the left half of a window wider than 745 points (in the whole page
// otherwise).
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class LoginBackground;
class LoginFormCard;

class LoginScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit LoginScreen(ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] LoginFormCard *form() const { return m_form; }
    // Where the card is centred: the left half when wide, the whole page otherwise.
    [[nodiscard]] QRect formBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenTheme m_theme;
    LoginBackground *m_background;
    QWidget *m_box;
    LoginFormCard *m_form;
};

} // namespace oz
