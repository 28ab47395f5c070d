#pragma once
// One of our line icons as a view of a fixed square size, painted in a toned colour on every
// paint, so it follows a theme change by itself.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class IconView final : public QWidget
{
public:
    IconView(AppIcon icon, int side, QRgb colour, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] AppIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppIcon m_icon;
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
