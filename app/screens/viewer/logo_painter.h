#pragma once
// The brand mark drawn in white inside the waiting page's logo square: two dots joined by a
// faint curve under an opaque tick, in proportion to the box it is given.
#include <QRectF>

class QPainter;

namespace oz {

struct LogoPainter final {
    // Paints the mark into `box` (its width and height scale the mark on their own).
    static void paint(QPainter &painter, const QRectF &box);
};

} // namespace oz
