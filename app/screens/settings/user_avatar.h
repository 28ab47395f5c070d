#pragma once
// The user's initials in the accent colour on a circle of it at 15 %, the letters 0.38 of the
// diameter high.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz::settings {

class UserAvatar final : public QWidget
{
public:
    UserAvatar(const QString &name, int diameter, ScreenTheme theme, QWidget *parent = nullptr);
    [[nodiscard]] QString initials() const { return m_initials; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_initials;
    ScreenTheme m_theme;
};

} // namespace oz::settings
