/*
 * The chart owns the data, the visibility of each series and the hovered point, and paints the
 * legend chips, axis labels and month names itself; a child plot draws the curves. Mouse moves in
 * the plot go through the handlers to the chart, which finds the nearby point and hands it back
 * for drawing. There are two ways to refresh the plot: showPlot after a change of data, visibility
 * or size, which redraws the curves, and setHovered, which leaves their cached image alone and
 * repaints a small area.
 */
#include "screens/reports/monthly_trend_chart.h"

#include "components/clock_tween.h"
#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/tooltip_overlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr int kTrendChipHeight = 24;
constexpr int kTrendChipPadding = 10;
constexpr int kTrendChipDot = 7;
constexpr int kTrendChipSpacing = 8;
constexpr int kTrendChipLineSpacing = 6;
constexpr QRgb kTrendGrid = 0xFFF1F5F9;
constexpr QRgb kTrendHiddenDot = 0xFFCBD5E1;
constexpr QRgb kTrendHiddenInk = 0xFF94A3B8;

QFont trendChipFont() { return AppFonts::ui(12, 600); }
QFont trendAxisFont() { return AppFonts::ui(11, 500); }

} // namespace

TrendPlot::TrendPlot(Handlers handlers, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_handlers(std::move(handlers))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("trendPlot"));
    // Without tracking, moves would arrive only while a button is held and hovering would show
    // nothing.
    setMouseTracking(true);
}

// The series are held by pointer, not copied: they must outlive their use here, and after changing
// them the caller has to call this again, or the cached image keeps the old curves.
void TrendPlot::show(const TrendSeries *trend, int monthCount, double maxValue, const std::optional<HoveredPoint> &hovered)
{
    m_trend = trend;
    m_monthCount = monthCount;
    m_maxValue = maxValue;
    m_hovered = hovered;
    m_layerStale = true;
    update();
}

QRegion TrendPlot::hoverRegion(const std::optional<HoveredPoint> &before, const std::optional<HoveredPoint> &after)
{
    // The large dot with its ring and antialiasing fits 16 × 16.
    QRegion region;
    // The old spot is included so that the dot drawn there is wiped. The dot reaches 5.5 plus half
    // its pen, 6.5 in all; a point at x 100.7 dirties 92 to 108 and needs 94.2 to 107.2.
    for (const std::optional<HoveredPoint> &point : {before, after}) {
        if (point)
            region += QRect(int(point->x) - 8, int(point->y) - 8, 16, 16);
    }
    return region;
}

void TrendPlot::showHovered(const std::optional<HoveredPoint> &hovered)
{
    const QRegion dirty = hoverRegion(m_hovered, hovered);
    m_hovered = hovered;
    update(dirty);
}

void TrendPlot::paintEvent(QPaintEvent *)
{
    ++m_paintCount;
    // With fewer than two months the plot stays blank, grid included.
    if (!m_trend || m_monthCount < 2)
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), linesLayer());
    if (!m_hovered)
        return;
    // The large dot with its wider ring covers the small one kept in the layer.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_theme(m_hovered->seriesColour));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(QPointF(m_hovered->x, m_hovered->y), 5.5, 5.5);
}

const QImage &TrendPlot::linesLayer()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The image is rebuilt when the data was marked stale, when the size or the screen's pixel
    // ratio changed, or when the theme switched between light and dark. Other repaints, such as
    // those for hovering, reuse it.
    if (m_layerStale || m_layer.size() != pixels || m_layerDark != m_theme.dark()) {
        m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // A plot of 400 × 200 at ratio 1.5 gets 600 × 300 pixels; with the ratio set, paintLines
        // can go on drawing in widget coordinates.
        m_layer.setDevicePixelRatio(ratio);
        m_layer.fill(Qt::transparent);
        QPainter painter(&m_layer);
        paintLines(painter);
        m_layerStale = false;
        m_layerDark = m_theme.dark();
    }
    return m_layer;
}

void TrendPlot::paintLines(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    painter.setPen(QPen(m_theme(kTrendGrid), 1));
    for (int i = 0; i <= 4; ++i) {
        // Five lines from the bottom edge to the top: at a height of 200 they lie at 200, 150,
        // 100, 50 and 0.
        const qreal y = h - i / 4.0 * h;
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }
    for (const LineSeries &line : m_trend->series) {
        if (!isShown(m_trend->visible, line))
            continue;
        std::vector<QPointF> points;
        // Bounded by both counts, so a series with fewer values than months ends early. The points
        // stay in step with the values, which the dots below rely on.
        for (int j = 0; j < m_monthCount && j < int(line.values.size()); ++j)
            points.push_back(trendPoint(j, m_monthCount, line.values[std::size_t(j)], m_maxValue, w, h));
        if (points.empty())
            continue;
        // Both control points sit at the middle x, so the curve leaves and meets each dot flat.
        QPainterPath curve(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const qreal middle = (points[i - 1].x() + points[i].x()) / 2;
            curve.cubicTo(QPointF(middle, points[i - 1].y()), QPointF(middle, points[i].y()), points[i]);
        }
        // Goes up from the base line to the first dot, along the curve and down again under the
        // last. connectPath continues the outline, where addPath would start a separate one and
        // break the closed shape.
        QPainterPath area(QPointF(points.front().x(), h));
        area.lineTo(points.front());
        area.connectPath(curve);
        area.lineTo(QPointF(points.back().x(), h));
        area.closeSubpath();
        QColor colour = m_theme(line.colour);
        QColor fill = colour;
        fill.setAlpha(15);
        painter.fillPath(area, fill);
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve);
        painter.setBrush(colour);
        painter.setPen(QPen(Qt::white, 1.5));
        for (std::size_t j = 0; j < points.size(); ++j) {
            // A month with a value of zero gets no dot, though the curve still passes through it.
            if (line.values[j] != 0)
                painter.drawEllipse(points[j], 3.5, 3.5);
        }
    }
}

void TrendPlot::resizeEvent(QResizeEvent *) { m_layerStale = true; }

void TrendPlot::mouseMoveEvent(QMouseEvent *event)
{
    if (m_handlers.moved)
        m_handlers.moved(event->position());
}

void TrendPlot::leaveEvent(QEvent *)
{
    if (m_handlers.left)
        m_handlers.left();
}

// Members are initialised in the order of their declaration, so the months and lookups must be
// declared before the trend built from them, and the theme before the plot that copies it.
MonthlyTrendChart::MonthlyTrendChart(std::vector<ReportMonthBucket> months, MaterialLookups lookups, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_months(std::move(months))
    , m_lookups(std::move(lookups))
    , m_theme(std::move(theme))
    , m_trend(buildTrendSeries(m_months, m_lookups, {}))
    , m_plot(new TrendPlot({[this](QPointF point) { hoverAt(point); }, [this] { clearHover(); }}, m_theme, this))
    // Only the legend above the plot changes its look.
    , m_chipChange(new ClockTween(1, std::chrono::milliseconds(kChipChangeMs), [this](double) { update(0, 0, width(), m_plot->y()); }, this))
{
    setObjectName(QStringLiteral("monthlyTrendChart"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    place();
    showPlot();
}

void MonthlyTrendChart::setMonths(std::vector<ReportMonthBucket> months)
{
    // Built with the visibility in force, so the user's choice of series is carried into the new
    // data.
    TrendSeries trend = buildTrendSeries(months, m_lookups, m_trend.visible);
    const bool sameMonths = months.size() == m_months.size();
    // Stored before the early return because hoverAt searches these months even when the curves
    // are unchanged.
    m_months = std::move(months);
    if (sameMonths && trend.series == m_trend.series && trend.visible == m_trend.visible)
        return;
    m_trend = std::move(trend);
    // The hovered point holds coordinates on the old curves, so it is dropped before the plot is
    // shown again.
    m_hovered.reset();
    place();
    showPlot();
    update();
}

void MonthlyTrendChart::toggleSeries(std::size_t index)
{
    if (index >= m_trend.series.size())
        return;
    bool &shown = m_trend.visible[m_trend.series[index].id];
    shown = !shown;
    m_changingChip = m_trend.series[index].id;
    // Restarts the change from the chip's former look, even if an earlier one was still running.
    // One chip is tracked at a time; toggling another makes the first jump to its final look.
    m_chipChange->jumpTo(0);
    m_chipChange->moveTo(1);
    m_hovered.reset();
    showPlot();
    update();
}

void MonthlyTrendChart::hoverAt(QPointF pointInPlot)
{
    setHovered(hoveredTrendPoint(m_months, m_trend, pointInPlot, m_plot->width()));
}

void MonthlyTrendChart::clearHover() { setHovered(std::nullopt); }

void MonthlyTrendChart::setHovered(std::optional<HoveredPoint> hovered)
{
    // Moves that stay on the same point end here, which spares a repaint and a new tooltip on each
    // mouse event.
    if (hovered == m_hovered)
        return;
    m_hovered = std::move(hovered);
    m_plot->showHovered(m_hovered);
    placeTooltip();
}

void MonthlyTrendChart::showPlot()
{
    m_plot->show(&m_trend, int(m_months.size()), maxValue(), m_hovered);
    placeTooltip();
}

void MonthlyTrendChart::placeTooltip()
{
    // The tooltip is replaced rather than moved. Clearing the pointer matters when nothing is
    // hovered: the next call would otherwise delete the same object twice.
    delete m_tooltip;
    m_tooltip = nullptr;
    if (m_hovered) {
        m_tooltip = new TooltipOverlay(*m_hovered, m_plot->width(), m_theme, m_plot);
        m_tooltip->show();
    }
}

// Painting, placing and mouse handling all take the chips from here, so what is clicked matches
// what is drawn. With names 60 wide a chip takes 20 + 7 + 6 + 60 = 93; in a width of 180 the
// second would end at 101 + 93 = 194, so it moves to the next row, at y 30.
std::vector<QRect> MonthlyTrendChart::chipRects(int width) const
{
    const QFontMetrics metrics(trendChipFont());
    std::vector<QRect> rects;
    int x = 0;
    int y = 0;
    for (const LineSeries &line : m_trend.series) {
        const int chipWidth = kTrendChipPadding * 2 + kTrendChipDot + 6 + metrics.horizontalAdvance(line.name);
        // The test for x keeps a chip wider than the whole legend on the current row instead of
        // leaving an empty one above it.
        if (x > 0 && x + chipWidth > width) {
            x = 0;
            y += kTrendChipHeight + kTrendChipLineSpacing;
        }
        rects.emplace_back(x, y, chipWidth, kTrendChipHeight);
        x += chipWidth + kTrendChipSpacing;
    }
    return rects;
}

double MonthlyTrendChart::chipLook(std::size_t index) const
{
    if (index >= m_trend.series.size())
        return 0;
    const LineSeries &line = m_trend.series[index];
    const double on = isShown(m_trend.visible, line) ? 1 : 0;
    // Blends from the old state to the new one as the tween runs from 0 to 1. At 0.25 a series
    // being shown has a look of 0.25 and one being hidden 0.75; the other chips are plainly 1 or
    // 0.
    return line.id == m_changingChip ? 1 - on + (2 * on - 1) * m_chipChange->value() : on;
}

void MonthlyTrendChart::place()
{
    const std::vector<QRect> rects = chipRects(width());
    // QRect's bottom is the last row inside it, hence the added 1: one row of chips gives 23 + 1 =
    // 24, two give 54.
    const int legendHeight = rects.empty() ? 0 : rects.back().bottom() + 1;
    m_plot->setGeometry(kAxisWidth, legendHeight + kLegendGap, std::max(0, width() - kAxisWidth), int(kTrendPlotHeight));
    // The height depends on the width alone, so the further resize this may cause from within
    // resizeEvent settles at once.
    setFixedHeight(legendHeight + kLegendGap + int(kTrendPlotHeight) + kMonthRowGap + kMonthRowHeight);
}

void MonthlyTrendChart::resizeEvent(QResizeEvent *)
{
    place();
    showPlot();
}

void MonthlyTrendChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<QRect> rects = chipRects(width());
    painter.setFont(trendChipFont());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const LineSeries &line = m_trend.series[i];
        const double look = chipLook(i);
        const QColor colour = m_theme(line.colour);
        painter.setPen(QPen(mixedColour(m_theme(colours::kBorder), faded(colour, 0.4), look), 1));
        painter.setBrush(mixedColour(m_theme(colours::kSurfaceMuted), faded(colour, 0.1), look));
        // Pulled in by half the pen's width so that the outline lies within the chip's rectangle.
        painter.drawRoundedRect(QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5), kTrendChipHeight / 2.0, kTrendChipHeight / 2.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixedColour(m_theme(kTrendHiddenDot), colour, look));
        const QPointF dotCentre(rects[i].left() + kTrendChipPadding + kTrendChipDot / 2.0, rects[i].center().y() + 0.5);
        painter.drawEllipse(dotCentre, kTrendChipDot / 2.0, kTrendChipDot / 2.0);
        painter.setPen(mixedColour(m_theme(kTrendHiddenInk), colour, look));
        painter.drawText(rects[i].adjusted(kTrendChipPadding + kTrendChipDot + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, line.name);
    }

    const QRect plot = m_plot->geometry();
    painter.setFont(trendAxisFont());
    painter.setPen(m_theme(colours::kInkMuted));
    const QStringList labels = trendAxisLabels(maxValue());
    const QFontMetrics metrics(trendAxisFont());
    for (int i = 0; i < labels.size(); ++i) {
        // The first label sits at the top of the plot and the others a quarter of its height
        // apart, level with the plot's grid lines; this needs the labels to run from the largest
        // value down.
        const qreal y = plot.top() + i / 4.0 * plot.height();
        const QRectF box(0, y - metrics.height() / 2.0, kAxisWidth - 8, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, metrics.elidedText(labels[i], Qt::ElideRight, kAxisWidth - 8));
    }
    if (m_months.empty())
        return;
    // Months share the plot's width equally: 600 over 12 months gives 50 each. The return above
    // keeps an empty list from dividing by zero.
    const qreal slot = qreal(plot.width()) / m_months.size();
    const int monthTop = plot.bottom() + 1 + kMonthRowGap;
    for (std::size_t j = 0; j < m_months.size(); ++j)
        painter.drawText(QRectF(plot.left() + slot * j, monthTop, slot, kMonthRowHeight), Qt::AlignCenter,
                         shortMonthName(m_months[j].month));
}

void MonthlyTrendChart::mousePressEvent(QMouseEvent *event)
{
    const std::vector<QRect> rects = chipRects(width());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(event->position().toPoint())) {
            toggleSeries(i);
            return;
        }
    }
}

void MonthlyTrendChart::mouseMoveEvent(QMouseEvent *event)
{
    const std::vector<QRect> rects = chipRects(width());
    const bool overChip = std::any_of(rects.begin(), rects.end(), [&](const QRect &r) { return r.contains(event->position().toPoint()); });
    setCursor(overChip ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace oz
