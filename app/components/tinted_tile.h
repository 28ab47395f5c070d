#pragma once
// A rounded (or round) fill in a toned colour, with an optional line drawing centred on it: the
// tiles, badges and wells behind icons and other widgets (the printer workspace's, the task
// list's error). It takes the size its owner gives it.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class TintedTile final : public QWidget
{
public:
    struct Look {
        QRgb fill;
        qreal radius = 8; // negative: a circle
        const char *icon = nullptr;
        QRgb iconColour = 0;
        int iconSide = 0;
    };

    TintedTile(Look look, ScreenTheme theme, QWidget *parent = nullptr);

    void setLook(Look look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    ScreenTheme m_theme;
};

} // namespace oz
