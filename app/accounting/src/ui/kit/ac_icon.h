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
    briefcase,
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
    deleteForever,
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
    personSearch,
    plus,
    priceChange,
    printer,
    radioOff,
    radioOn,
    receipt,
    restore,
    save,
    search,
    shieldCheck,
    sliders,
    sparkle,
    storefront,
    sweep,
    swap,
    tag,
    trash,
    unfold,
    undo,
    users,
    wallet,
    warning,
    work,
};

// Paints `icon` scaled into `bounds` (kept square, centred).
void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color);

} // namespace oz::accounting
