#pragma once
// A pill that names a state: bold text in the state's colour on that colour at 10 %.
#include "components/screen_theme.h"

#include <QLabel>

namespace oz {

class StatusBadge final : public QLabel
{
public:
    StatusBadge(const QString &text, QRgb colour, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QRgb colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
