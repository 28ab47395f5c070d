#include "toolkit/layout/elided_line.h"

#include "toolkit/layout/painted_text_probe.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tk {

int wholeLineWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

namespace {

// A text less than a pixel wider than its room is drawn whole: the fraction is lost in the
// rounding of the room, where an ellipsis would take away characters that have their place.
constexpr qreal kRoundingSlack = 1.0;

} // namespace

QString drawElidedLine(QPainter &painter, const QRectF &room, int flags, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const QString shown = metrics.horizontalAdvance(text) <= room.width() + kRoundingSlack
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, room.width());
    painter.drawText(room, flags | Qt::TextSingleLine, shown);
    PaintedTextProbe::report(painter, room, text, shown, PaintedTextProbe::Cut::asked);
    return shown;
}

} // namespace tk
