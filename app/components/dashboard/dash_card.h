#pragma once
// The white rounded card every dashboard block sits on; its content is laid out inside the
// given inner space.
#include "components/screen_theme.h"

#include <QWidget>

class QPainter;

namespace oz {

class DashCard final : public QWidget
{
    Q_OBJECT
public:
    DashCard(QWidget *child, int padding, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // The card's surface over the whole of `bounds` (a widget's rect), for the painted cards.
    static void paintSurface(QPainter &painter, const QRectF &bounds, const ScreenTheme &theme);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
