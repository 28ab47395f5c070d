#pragma once
// The red band at the foot of the full-page project form after a submit that did not pass its
// checks: an error mark, "Failed to Create Project", what to do, and the link "Try again",
// which the form connects to hide the band.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

class ProjectFormErrorBanner final : public QWidget
{
    Q_OBJECT
public:
    ProjectFormErrorBanner(std::function<void()> onTryAgain, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *tryAgainLink() const { return m_tryAgain; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    RoleButton *m_tryAgain;
};

} // namespace oz
