/*
 * Paints a clickable card from one ProductionMetric, as an upright tile or a wide row, the shape
 * being fixed at construction. setMetric replaces the values and schedules a repaint; paintEvent
 * draws the face and hands the rest to paintTile or paintWide. Colours go through the theme at
 * each paint, so none are kept ready mixed. Enter and leave only switch the border, and a left
 * release inside the card runs the callback.
 */
#include "screens/production_dashboard/production_metric_card.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "components/dashboard/dash_icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

constexpr int kMetricTileSide = 44;
constexpr qreal kMetricCardRadius = 16;

void paintMetricIconTile(QPainter &painter, const QRectF &tile, const ProductionMetric &metric, const ScreenTheme &theme)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(metric.light));
    painter.drawRoundedRect(tile, 12, 12);
    // The inset of 11 on each side leaves a 22-point drawing in the 44-point tile.
    paintLineDrawing(painter, metric.icon, tile.adjusted(11, 11, -11, -11), theme(metric.accent));
}

void paintMetricText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Text too long for its box ends in an ellipsis instead of running into its neighbour.
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
}

} // namespace

ProductionMetricCard::ProductionMetricCard(Shape shape, std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
    , m_onTap(std::move(onTap))
    , m_theme(std::move(theme))
{
    setCursor(Qt::PointingHandCursor);
    // The height stays at the hint's, while the width may grow, or shrink to the minimum hint of
    // 160.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProductionMetricCard::setMetric(ProductionMetric metric)
{
    // The icon is held as a bare pointer, so the drawing must outlive its use here. The size hint
    // depends on the shape alone, so new values need no new layout.
    m_metric = std::move(metric);
    update();
}

QSize ProductionMetricCard::sizeHint() const
{
    return m_shape == Shape::tile ? QSize(240, 150) : QSize(480, 84);
}

void ProductionMetricCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(m_hovered ? colours::kBorderStrong : colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card, kMetricCardRadius, kMetricCardRadius);
    if (m_shape == Shape::tile)
        paintTile(painter, card);
    else
        paintWide(painter, card);
}

void ProductionMetricCard::paintTile(QPainter &painter, const QRectF &card) const
{
    const QRectF inner = card.adjusted(space::k16, space::k16, -space::k16, -space::k16);
    paintMetricIconTile(painter, QRectF(inner.topLeft(), QSizeF(kMetricTileSide, kMetricTileSide)), m_metric, m_theme);
    // The lines stack from here by fixed heights of 34, 20 and 16; a change to one has to be added
    // to `top` as well, or the next line overlaps it.
    qreal top = inner.top() + kMetricTileSide + space::k8;
    paintMetricText(painter, QRectF(inner.left(), top, inner.width(), 34), m_metric.value, AppFonts::ui(28, 800), m_theme(colours::kInk));
    top += 34;
    paintMetricText(painter, QRectF(inner.left(), top, inner.width(), 20), m_metric.label, type::heading(), m_theme(colours::kInkSoft));
    top += 20;
    paintMetricText(painter, QRectF(inner.left(), top, inner.width(), 16), m_metric.subtitle, type::caption(), m_theme(colours::kInkMuted));
}

void ProductionMetricCard::paintWide(QPainter &painter, const QRectF &card) const
{
    const QRectF inner = card.adjusted(space::k16, space::k12, -space::k16, -space::k12);
    const QRectF tile(inner.left(), inner.center().y() - kMetricTileSide / 2.0, kMetricTileSide, kMetricTileSide);
    paintMetricIconTile(painter, tile, m_metric, m_theme);
    const qreal left = tile.right() + space::k14;
    // Keeps 28 free at the right: 20 for the arrow and 8 before it.
    const qreal textWidth = inner.right() - 28 - left;
    paintMetricText(painter, QRectF(left, inner.top(), textWidth, 20), m_metric.label, type::heading(), m_theme(colours::kInkSoft));
    const QFont valueFont = AppFonts::ui(26, 800);
    // The value gets its full width first and the subtitle what is left, so it is the subtitle
    // that is shortened. With 380 for the text and a value 60 wide, the subtitle has 320 less the
    // gap.
    const qreal valueWidth = QFontMetrics(valueFont).horizontalAdvance(m_metric.value);
    const QRectF valueBox(left, inner.top() + 20, valueWidth, inner.height() - 20);
    paintMetricText(painter, valueBox, m_metric.value, valueFont, m_theme(colours::kInk));
    paintMetricText(painter, QRectF(valueBox.right() + space::k8, valueBox.top(), textWidth - valueWidth - space::k8, valueBox.height()),
                    m_metric.subtitle, type::bodySmall(), m_theme(colours::kInkMuted));
    paintLineDrawing(painter, dashIcons::kArrowForward, QRectF(inner.right() - 20, inner.center().y() - 10, 20, 20), m_theme(colours::kInkFaint));
}

// The card takes its own presses: they are no tap on the page's background.
void ProductionMetricCard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ProductionMetricCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The release reaches the card that took the press even when the pointer has moved off, so the
    // test of the position lets a user drag away to cancel. An empty callback is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

void ProductionMetricCard::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ProductionMetricCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace oz
