#pragma once
// A small on/off switch: a rounded track, green when on, with a white knob at its end.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class PillSwitch final : public QAbstractButton
{
    Q_OBJECT
public:
    PillSwitch(const QString &objectName, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {40, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
