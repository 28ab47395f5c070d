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

QString drawElidedLine(QPainter &painter, const QRectF &room, int flags, const QString &text)
{
    const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, room.width());
    painter.drawText(room, flags | Qt::TextSingleLine, shown);
    PaintedTextProbe::report(painter, room, text, shown, PaintedTextProbe::Cut::asked);
    return shown;
}

} // namespace tk
