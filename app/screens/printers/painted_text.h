#pragma once
// Text as the printer workspace's painted parts write it: in a number of lines of a width, the
// last cut with an ellipsis when the text goes on, or on one line cut the same way.
#include <QRectF>
#include <QString>

#include <climits>

class QFont;
class QPainter;

namespace oz {

// Writes `text` in the painter's font from the rectangle's top; answers the height taken.
qreal drawLines(QPainter &painter, const QRectF &rect, const QString &text, int maxLines = INT_MAX);
// The height drawLines takes for `text` in `font` at `width`.
[[nodiscard]] qreal linesHeight(const QFont &font, const QString &text, qreal width, int maxLines = INT_MAX);
void drawOneLine(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment align = Qt::AlignLeft);

} // namespace oz
