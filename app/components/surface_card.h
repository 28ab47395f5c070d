#pragma once
// A rounded surface with a hairline frame: the cards of the project, task and printer pages
// and, larger, the card of the project dialogs.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class SurfaceCard : public QWidget
{
    Q_OBJECT
public:
    SurfaceCard(int radius, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

    ScreenTheme m_theme;

private:
    int m_radius;
};

} // namespace oz
