/*
 * Drawing helpers for cards, built on a caller's QPainter: soft-shadowed surfaces, pills, dots and
 * single-line text. They change the painter's pen, brush and font without restoring them, so
 * callers must set their own afterwards.
 */
#include "screens/login_background/card_canvas.h"

#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>

namespace oz::card_canvas {

bool reaches(const QPainter &painter, const QRegion &region, const QRectF &local)
{
    // Under a rotation mapRect gives the bounding box, so the test may report too much but not too
    // little. The extra pixel on each side covers antialiased edges.
    return region.intersects(painter.transform().mapRect(local).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void surface(QPainter &painter, const QRectF &rect, const ScreenTheme &theme, qreal radius, std::optional<QColor> glow)
{
    const QColor shadow = faded(QColor::fromRgba(colours::kInk), theme.dark() ? 0.35 : 0.07);
    paintSoftShadow(painter, rect, radius, {shadow, QPointF(0, 10), 28, -6});
    if (glow)
        paintSoftShadow(painter, rect, radius, {faded(*glow, 0.1), QPointF(0, 6), 18, 0});
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    // The half-pixel inset keeps the one-pixel border inside rect: on a card 100 wide its centre
    // line runs from 0.5 to 99.5.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void pill(QPainter &painter, const QRectF &rect, const QColor &fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

void dot(QPainter &painter, QPointF centre, qreal diameter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

qreal text(QPainter &painter, const QRectF &box, const QString &line, const QFont &font, const QColor &colour,
           Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(line, Qt::ElideRight, box.width());
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, shown);
    // Measures the elided text, so a caller can place something right after what is actually
    // drawn.
    return metrics.horizontalAdvance(shown);
}

qreal textWidth(const QString &line, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(line);
}

QFont font(qreal pixelSize, int weight)
{
    return AppFonts::ui(pixelSize, weight);
}

QRectF labelPill(QPainter &painter, qreal x, qreal centreY, const QString &label, const QFont &font,
                 const QColor &textColour, const QColor &fill, bool fromRight)
{
    const qreal width = textWidth(label, font) + 14;
    const qreal height = QFontMetricsF(font).height() + 4;
    // x is the right edge when fromRight is set. A label 46 wide makes a pill of 60, which for x =
    // 200 spans 140 to 200.
    const QRectF rect(fromRight ? x - width : x, centreY - height / 2, width, height);
    pill(painter, rect, fill);
    text(painter, rect, label, font, textColour, Qt::AlignCenter);
    return rect;
}

} // namespace oz::card_canvas
