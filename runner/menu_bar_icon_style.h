#pragma once
// The application's style, but for the icons of the menu bar's and tool bars' extension buttons
// (the chevrons shown when their entries overflow), which it reads when they are first drawn,
// as the PNG files they are. The base style reads them as the menu bar is built, leaving their
// format to be found out, and Qt then asks every image plug-in (GIF, JPEG, TIFF, WebP, SVG...)
// whether it reads PNG before its own reader answers: building the menu bar loaded all ten
// plug-ins and their libraries before the window existed. Everything else is the base style's.
#include <QProxyStyle>

class MenuBarIconStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes `base`, as QProxyStyle does.
    explicit MenuBarIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
