#pragma once
// A spinning progress ring: a three-quarter arc of one toned colour and line width turning
// once a second while it is shown, centred in its box.
#include "components/screen_theme.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class ProgressRing final : public QWidget
{
    Q_OBJECT
public:
    ProgressRing(QRgb colour, qreal lineWidth, int diameter = 28, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRgb m_colour;
    qreal m_lineWidth;
    int m_diameter;
    ScreenTheme m_theme;
    qreal m_turn = 0;
    QVariantAnimation *m_spin;
};

} // namespace oz
