/*
 * Draws the box shown beside a hovered chart point. The constructor fixes the position once, from
 * the point and the plot's width, and enlarges the widget by the shadow's room on each side;
 * painting then shifts its origin by the same amount, so the coordinates there count from the
 * box's own corner. Another point needs another overlay, as nothing here moves or refills it.
 */
#include "screens/reports/tooltip_overlay.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_format.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

// The box is dark in both looks, as the toast is.
constexpr QRgb kTooltipSurface = colours::kToastSurface;
constexpr QRgb kTooltipInk = colours::kOnToast;
constexpr QRgb kTooltipMuted = 0xFF94A3B8;

} // namespace

QPoint TooltipOverlay::placement(const HoveredPoint &point, qreal plotWidth)
{
    // Clamped from above first and then from below: a plot narrower than the box puts it at 0
    // rather than inverting the range.
    const qreal left = std::max<qreal>(0, std::min(point.x - kWidth / 2.0, plotWidth - kWidth));
    // 62 is the box height of 52 and a gap of 10. A point at y = 100 puts the top at 38; at y = 50
    // it would be −12, so the box drops to 60.
    const qreal top = point.y - 62 >= 0 ? point.y - 62 : point.y + 10;
    return {int(std::lround(left)), int(std::lround(top))};
}

TooltipOverlay::TooltipOverlay(const HoveredPoint &point, qreal plotWidth, ScreenTheme theme, QWidget *plot)
    : QWidget(plot)
    , m_point(point)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("tooltipOverlay"));
    // Without this the box would take the mouse moves meant for the plot beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(placement(point, plotWidth), QSize(kWidth, kHeight)).adjusted(-kShadowRoom, -kShadowRoom, kShadowRoom, kShadowRoom));
}

void TooltipOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kShadowRoom, kShadowRoom);
    const QRectF box(0, 0, kWidth, kHeight);
    paintSoftShadow(painter, box, radius::k8, {.colour = faded(QColor::fromRgba(colours::kShadow), 0.28), .offset = {0, 4}, .blur = 10});
    // On a dark page the dark box needs its edge drawn.
    painter.setPen(m_theme.dark() ? QPen(m_theme(colours::kBorder), 1) : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgba(kTooltipSurface));
    // The inset of half a pixel keeps the outline, 1 wide, within the box and on whole pixels.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    painter.setPen(Qt::NoPen);
    const QColor series = QColor::fromRgba(m_point.seriesColour);
    painter.setBrush(series);
    painter.drawEllipse(QRectF(10, 12, 6, 6));
    painter.setFont(AppFonts::ui(12, 600));
    painter.setPen(QColor::fromRgba(kTooltipInk));
    const QRectF name(22, 6, kWidth - 32, 18);
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_point.seriesName, Qt::ElideRight, int(name.width())));
    const QRectF second(10, 28, kWidth - 20, 18);
    painter.setFont(AppFonts::ui(11, 500));
    painter.setPen(QColor::fromRgba(kTooltipMuted));
    painter.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, m_point.monthName);
    painter.setFont(AppFonts::ui(12, 800));
    painter.setPen(series);
    painter.drawText(second, Qt::AlignRight | Qt::AlignVCenter, fmtQty(m_point.value));
}

} // namespace oz
