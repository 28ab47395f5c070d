#pragma once
// One of the printer workspace's line drawings as a view of a fixed square size, toned on every
// paint so that it follows a theme change by itself.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class LineIconView final : public QWidget
{
public:
    LineIconView(const char *drawing, int side, QRgb colour, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_drawing;
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
