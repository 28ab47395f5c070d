#pragma once
// The line icons of the accounting module, on the kit's 24-point grid and stroke: the kit's own
// where it has them (chevrons, cross, lock, building), the module's own besides (the sections' and the pane's).
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz::accounting {

enum class AcIcon {
    arrowLeft,
    arrowRight,
    aspectRatio,
    bank,
    block,
    building,
    calendar,
    chart,
    check,
    checkCircle,
    chevronDown,
    chevronLeft,
    chevronRight,
    chevronsLeft,
    chevronsRight,
    close,
    cloudUpload,
    copy,
    dateRange,
    document,
    edit,
    errorCircle,
    expand,
    grid,
    home,
    info,
    laptop,
    layers,
    lock,
    lockOpen,
    moreVertical,
    package,
    plus,
    printer,
    radioOff,
    radioOn,
    receipt,
    search,
    shieldCheck,
    sliders,
    sparkle,
    storefront,
    swap,
    tag,
    trash,
    unfold,
    undo,
    users,
    wallet,
    warning,
};

// Paints `icon` scaled into `bounds` (kept square, centred).
void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color);

} // namespace oz::accounting
