#pragma once
// The monthly consumption trend: a legend of chips that switch single lines off and on, then the
// 42-wide value axis beside the plot of curved lines over light areas, then the month names under
// their dots. A switched chip changes its look over 150 ms on the toolkit clock. Pointing at a dot
// lays the tooltip over the plot. Given new months it keeps the switches of the lines still drawn
// and repaints only what changed.
#include "components/screen_theme.h"
#include "screens/reports/trend_series.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace oz {

class ClockTween;
class TooltipOverlay;

// The plot area alone: grid, areas, lines and dots. The chart owns the data it paints. All but the
// hovered dot is kept as an image, drawn again only when the lines, switches, scale, size or look
// change, so that a hover repaints a copy and one dot.
class TrendPlot final : public QWidget
{
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(QPointF)> moved;
        std::function<void()> left;
    };

    TrendPlot(Handlers handlers, ScreenTheme theme, QWidget *parent = nullptr);

    void show(const TrendSeries *trend, int monthCount, double maxValue, const std::optional<HoveredPoint> &hovered);
    // Only the hovered dot moved: repaints around the old and the new one.
    void showHovered(const std::optional<HoveredPoint> &hovered);
    // What a change of the hovered dot from `before` to `after` repaints.
    [[nodiscard]] static QRegion hoverRegion(const std::optional<HoveredPoint> &before, const std::optional<HoveredPoint> &after);
    [[nodiscard]] int paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintLines(QPainter &painter) const;
    [[nodiscard]] const QImage &linesLayer();

    Handlers m_handlers;
    ScreenTheme m_theme;
    const TrendSeries *m_trend = nullptr;
    int m_monthCount = 0;
    double m_maxValue = 1;
    std::optional<HoveredPoint> m_hovered;
    int m_paintCount = 0;
    QImage m_layer;
    bool m_layerStale = true;
    bool m_layerDark = false;
};

class MonthlyTrendChart final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAxisWidth = 42;
    static constexpr int kLegendGap = 20;
    static constexpr int kMonthRowGap = 6;
    static constexpr int kMonthRowHeight = 16;
    static constexpr int kChipChangeMs = 150;

    MonthlyTrendChart(std::vector<ReportMonthBucket> months, MaterialLookups lookups, ScreenTheme theme, QWidget *parent = nullptr);

    // New months of a recompute; the switches of the lines still drawn carry over.
    void setMonths(std::vector<ReportMonthBucket> months);
    void toggleSeries(std::size_t index);
    void hoverAt(QPointF pointInPlot);
    void clearHover();

    [[nodiscard]] const TrendSeries &trend() const { return m_trend; }
    [[nodiscard]] double maxValue() const { return trendMaxValue(m_trend); }
    [[nodiscard]] const std::optional<HoveredPoint> &hovered() const { return m_hovered; }
    [[nodiscard]] TrendPlot *plot() const { return m_plot; }
    // How much a chip looks switched on, 0..1: between the two while it changes.
    [[nodiscard]] double chipLook(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] std::vector<QRect> chipRects(int width) const;
    void place();
    void showPlot();
    void placeTooltip();
    void setHovered(std::optional<HoveredPoint> hovered);

    std::vector<ReportMonthBucket> m_months;
    MaterialLookups m_lookups;
    ScreenTheme m_theme;
    TrendSeries m_trend;
    std::optional<HoveredPoint> m_hovered;
    TrendPlot *m_plot;
    TooltipOverlay *m_tooltip = nullptr;
    // The chip switched last and how far it has changed.
    std::optional<QString> m_changingChip;
    ClockTween *m_chipChange;
};

} // namespace oz
