/*
 * Paints a small fixed-size picture: paintArrow() draws on whatever canvas size it is given, and
 * paintEvent() calls it for the top 20 points, then puts the chip below.
 */
#include "components/unsupported_platform/blocked_arrow.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz {

BlockedArrow::BlockedArrow(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setFixedSize(sizeHint());
}

void BlockedArrow::paintArrow(QPainter &painter, QSizeF size, const QColor &dashes, const QColor &head)
{
    const qreal w = size.width();
    const qreal m = size.height() / 2;
    QPen pen(dashes, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // At width 48 the dashes start at 0, 7, 14, 21, 28 and 35; the last ends at 39, just short of
    // the chevron's back at 40.
    for (qreal x = 0; x < w - 10; x += 7)
        painter.drawLine(QPointF(x, m), QPointF(x + 4, m));
    pen.setColor(head);
    painter.setPen(pen);
    const QPointF chevron[] = {{w - 8, m - 5}, {w, m}, {w - 8, m + 5}};
    painter.drawPolyline(chevron, 3);
}

void BlockedArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintArrow(painter, QSizeF(48, 20), m_theme(colours::kBorderStrong), m_theme(colours::kInkMuted));

    const QFont font = AppFonts::ui(8.5, 700);
    const QString word = QStringLiteral("blocked");
    const qreal chipWidth = QFontMetricsF(font).horizontalAdvance(word) + 10;
    // The chip starts 4 points below the arrow's canvas and ends at 24 + 14 = 38, the widget's
    // full height.
    const QRectF chip((width() - chipWidth) / 2, 24, chipWidth, 14);
    painter.setPen(QPen(m_theme(0xFFFECACA), 1));
    painter.setBrush(m_theme(colours::kDangerSoft));
    // Half a point in, so that the one-point outline stays inside the chip.
    painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font);
    painter.setPen(m_theme(colours::kDanger));
    painter.drawText(chip, Qt::AlignCenter, word);
}

} // namespace oz
