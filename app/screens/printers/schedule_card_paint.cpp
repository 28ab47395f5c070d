/*
 * Computes the card's rectangle and paints its small pieces, returning the widths taken so that a
 * caller can place the next piece beside them. No state is kept between calls. paintIconText draws
 * with the font and pen already set on the painter, while paintScheduleBadge sets its own and
 * restores the painter afterwards.
 */
#include "screens/printers/schedule_card_paint.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kScheduleIconSide = 14;
constexpr qreal kScheduleIconGap = 6;
constexpr int kListMargin = 16;

} // namespace

QRectF scheduleCardRect(const QRect &row, int gapBelow)
{
    // A row 1000 wide allows 968 after the margins, is capped at 760 and starts 120 in; a row 400
    // wide gives 368, starting 16 in.
    const qreal width = std::min<qreal>(row.width() - 2 * kListMargin, kScheduleCardMaxWidth);
    return {row.left() + (row.width() - width) / 2, qreal(row.top()), width, qreal(row.height() - gapBelow)};
}

qreal paintScheduleBadge(QPainter &painter, QPointF topLeft, const QString &text, const QColor &colour, const char *icon)
{
    const QFont font = type::badge();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    // The icon is 12 wide with a gap of 4, and the 20 added below is 10 on each side. A text 50
    // wide makes a badge of 70, or 86 with an icon.
    const qreal iconRoom = icon ? 12 + 4 : 0;
    const QRectF badge(topLeft, QSizeF(textWidth + iconRoom + 20, kScheduleBadgeHeight));
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor ground = colour;
    ground.setAlphaF(0.1);
    painter.setBrush(ground);
    painter.drawRoundedRect(badge, 6, 6);
    qreal x = badge.left() + 10;
    if (icon) {
        paintLineDrawing(painter, icon, QRectF(x, badge.center().y() - 6, 12, 12), colour);
        x += iconRoom;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(x, badge.top(), textWidth + 1, badge.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
    return badge.width();
}

qreal paintIconText(QPainter &painter, QPointF leftMiddle, const char *icon, const QColor &iconColour, const QString &text,
                    qreal maxWidth)
{
    paintLineDrawing(painter, icon, QRectF(leftMiddle.x(), leftMiddle.y() - kScheduleIconSide / 2, kScheduleIconSide, kScheduleIconSide), iconColour);
    const QFontMetricsF metrics(painter.font());
    // With a maxWidth of 100 the text gets 80. Below 20 it gets 0 rather than a negative width.
    const qreal room = std::max<qreal>(0, maxWidth - kScheduleIconSide - kScheduleIconGap);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    const qreal textWidth = std::min(room, metrics.horizontalAdvance(shown) + 1);
    painter.drawText(QRectF(leftMiddle.x() + kScheduleIconSide + kScheduleIconGap, leftMiddle.y() - metrics.height() / 2, textWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
    return kScheduleIconSide + kScheduleIconGap + textWidth;
}

qreal iconTextWidth(const QFont &font, const QString &text)
{
    // Must add up the same parts as paintIconText: given this width as its maxWidth, that function
    // has room for the text without eliding it.
    return kScheduleIconSide + kScheduleIconGap + QFontMetricsF(font).horizontalAdvance(text) + 1;
}

} // namespace oz
