#pragma once
// The white rounded card every dashboard block sits on; its content is laid out inside the
// given inner space.
#include "components/screen_theme.h"

#include <QWidget>

class QPainter;
class QPainterPath;

namespace oz {

class DashCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kRadius = 12;

    DashCard(QWidget *child, int padding, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // The card's surface over the whole of `bounds` (a widget's rect), for the painted cards.
    static void paintSurface(QPainter &painter, const QRectF &bounds, const ScreenTheme &theme);
    // A band across the top of a card: `box` with the card's rounded top corners, and rounded
    // bottom ones only when `roundBottom` is set (a band with nothing under it).
    [[nodiscard]] static QPainterPath bandPath(const QRectF &box, bool roundBottom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
