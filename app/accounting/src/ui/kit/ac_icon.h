#pragma once
// The line icons of the accounting module, on the kit's 24-point grid and stroke: the kit's own
// where it has them (chevrons, cross, lock, building), a few of the module's own besides.
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz::accounting {

enum class AcIcon {
    arrowLeft,
    bank,
    building,
    calendar,
    checkCircle,
    chevronDown,
    chevronRight,
    close,
    errorCircle,
    info,
    laptop,
    lock,
    lockOpen,
    plus,
    receipt,
    search,
    warning,
};

// Paints `icon` scaled into `bounds` (kept square, centred).
void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color);

} // namespace oz::accounting
