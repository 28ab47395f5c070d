#pragma once
// A line icon in a tinted disc: the empty state's filter-off or folder-off, the delete dialog's
// warning.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

struct IconDiscLook {
    const char *drawing = nullptr;
    QRgb disc = 0;
    QRgb ink = 0;
    int side = 48;
    int inset = 12; // from the disc's edge to the icon's
};

class IconDisc final : public QWidget
{
public:
    IconDisc(IconDiscLook look, ScreenTheme theme, QWidget *parent = nullptr);

    void setDrawing(const char *drawing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconDiscLook m_look;
    ScreenTheme m_theme;
};

} // namespace oz
