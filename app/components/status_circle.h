#pragma once
// The coloured circle that says how far a job or a progress stage has come: a fill by state and
// a white mark inside it (a check, an exclamation mark, a bar or nothing), optionally ringed in
// white and lifted by a shadow of its own colour. Painted by itself or, in painted rows, by
// paintStatusCircle.
#include "components/screen_theme.h"

#include <QSizeF>
#include <QWidget>

class QPainter;

namespace oz {

enum class StatusMark { none, check, exclamation, bar };

struct StatusCircleLook {
    int diameter = 40;
    QRgb fill = 0;
    StatusMark mark = StatusMark::none;
    QSizeF bar{12, 2};      // the bar's size, when the mark is a bar
    qreal barRadius = 0;
    qreal markSide = 0;     // the check's and exclamation's box; half the diameter when 0
    int border = 0;         // a white ring inside the edge
    qreal shadowOpacity = 0;
};

// Paints the circle into `circle` (its bounding square).
void paintStatusCircle(QPainter &painter, const QRectF &circle, const StatusCircleLook &look, const ScreenTheme &theme);

class StatusCircle final : public QWidget
{
public:
    StatusCircle(StatusCircleLook look, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const StatusCircleLook &look() const { return m_look; }
    void setLook(StatusCircleLook look);

    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Room around the circle for its shadow.
    [[nodiscard]] int margin() const;

    StatusCircleLook m_look;
    ScreenTheme m_theme;
};

} // namespace oz
