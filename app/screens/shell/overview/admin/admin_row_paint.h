#pragma once
// The small painted parts the admin panels' rows share: the thin progress bar, the letter
// avatar and one line of text cut to its box.
#include "components/screen_theme.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace oz {

// A rounded bar of `track`'s size filled to `fraction`, held within 0 to 1, over light grey.
void paintAdminBar(QPainter &painter, const QRectF &track, qreal fraction, const QColor &colour, const ScreenTheme &theme);
// The first letter of the trimmed name in upper case, or "?" for an empty one.
[[nodiscard]] QString adminAvatarLetter(const QString &name);
// A 24-point circle of `colour` at 15 % with the name's letter in the colour.
void paintAdminAvatar(QPainter &painter, const QPointF &centre, const QString &name, const QColor &colour);
// `text` in the painter's font and pen, cut with an ellipsis to `box`'s width.
void drawAdminLine(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace oz
