#pragma once
// The underlined text field of the sign-in form: a hint, a leading icon, no side padding,
// an underline that turns blue and thicker with focus and pales while disabled.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QLineEdit>

namespace oz {

class LoginField final : public QLineEdit
{
    Q_OBJECT
public:
    LoginField(const QString &objectName, const QString &hint, AppIcon icon, const ScreenTheme &theme,
               QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
