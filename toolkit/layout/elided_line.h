#pragma once
// One line of painted text that ends in an ellipsis when its room runs out, and the width it
// asks for to be shown whole. The width is rounded up: a size hint rounded to the nearest
// point can be a fraction short of the text, which is then cut although it had its room.
//
//   QSize sizeHint() const override { return {tk::wholeLineWidth(font(), m_name) + kPadding, 20}; }
//   tk::drawElidedLine(painter, QRectF(left, 0, room, height()), Qt::AlignVCenter, m_name);
#include <QRectF>
#include <QString>

class QFont;
class QPainter;

namespace tk {

[[nodiscard]] int wholeLineWidth(const QFont &font, const QString &text);

// Draws `text` in `room` with the painter's font and pen, left-aligned unless `flags` say
// otherwise, cut at its right end; reports it to PaintedTextProbe as a text asked to elide.
// Returns what was drawn.
QString drawElidedLine(QPainter &painter, const QRectF &room, int flags, const QString &text);

} // namespace tk
