#pragma once
// What the splash screen shows while it checks the session: the brand mark and word, the
// tagline and the looping loading animation, on the light page colour. No controls.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class LottieView;

class FlashScreenView final : public QWidget
{
    Q_OBJECT
public:
    explicit FlashScreenView(ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] LottieView *animation() const { return m_animation; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    LottieView *m_animation;
};

} // namespace oz
