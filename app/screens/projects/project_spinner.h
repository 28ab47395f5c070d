#pragma once
// The small circular spinner painted in place of a deleting project's buttons: a
// three-quarter arc turned by `phase` (0 to 1, a whole turn).
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz {

void paintSpinner(QPainter &painter, const QRectF &box, qreal phase, const QColor &colour);

} // namespace oz
