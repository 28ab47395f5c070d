#pragma once
// A spinning progress ring: a three-quarter arc of one toned colour and line width turning
// once a second while it is shown, centred in its box. The colour may instead come from a
// function read at each paint (a palette of its own, such as the accounting module's).
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace oz {

class ProgressRing final : public QWidget
{
    Q_OBJECT
public:
    ProgressRing(QRgb colour, qreal lineWidth, int diameter = 28, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ProgressRing(std::function<QColor()> colour, qreal lineWidth, int diameter, QWidget *parent = nullptr);

    [[nodiscard]] bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::function<QColor()> m_colour;
    qreal m_lineWidth;
    int m_diameter;
    qreal m_turn = 0;
    QVariantAnimation *m_spin;
};

} // namespace oz
