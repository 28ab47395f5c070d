#pragma once
// A rounded bar of a fixed height filled from the left to a fraction of its width (kept to
// 0..1) in one colour over a light track: utilisation, ranking, delay and issue bars.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class MeterBar final : public QWidget
{
    Q_OBJECT
public:
    MeterBar(double fraction, QRgb colour, int height, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] double fraction() const { return m_fraction; }
    [[nodiscard]] QRgb colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction;
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
