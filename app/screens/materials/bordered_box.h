#pragma once
// A rounded box with a hairline border, filled in a toned colour, that holds a layout: the
// cards and bordered lists of the materials drawer (the batches, a batch's info, its history).
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class BorderedBox final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QRgb fill;
        QRgb border;
        int radius;
    };

    BorderedBox(const QString &objectName, Look look, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    ScreenTheme m_theme;
};

} // namespace oz
