#pragma once
// The trend chart's tooltip over a hovered point: a dark rounded box 130 wide with a shadow, a
// dot in the series colour and the series name, then the month and the value in the series
// colour. It lets the pointer through. Made as a child of the plot area, it places itself:
// its left edge at x − 65 kept inside the plot (at 0 on a plot narrower than the box), its top
// at y − 62, or 10 below the point when that would leave the plot.
#include "components/screen_theme.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

namespace oz {

struct HoveredPoint {
    std::optional<QString> seriesId; // none for the combined "Other" series
    QString seriesName;
    QRgb seriesColour = 0;
    QString monthName;
    double value = 0;
    qreal x = 0; // within the plot area
    qreal y = 0; // 0 to the plot's height
    friend bool operator==(const HoveredPoint &, const HoveredPoint &) = default;
};

class TooltipOverlay final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 130;
    static constexpr int kHeight = 52;
    static constexpr int kShadowRoom = 12; // the widget reaches this far past the box for its shadow

    // The box's top-left corner within a plot `plotWidth` wide.
    [[nodiscard]] static QPoint placement(const HoveredPoint &point, qreal plotWidth);

    TooltipOverlay(const HoveredPoint &point, qreal plotWidth, ScreenTheme theme, QWidget *plot);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HoveredPoint m_point;
    ScreenTheme m_theme;
};

} // namespace oz
