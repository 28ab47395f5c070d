#pragma once
// The line icons of the accounting module, on the kit's 24-point grid and stroke: the kit's own
// where it has them (chevrons, cross, lock, building), the module's own besides (the sections' and the pane's).
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz::accounting {

enum class AcIcon {
    accountTree,
    arrowLeft,
    arrowRight,
    aspectRatio,
    bank,
    banknote,
    block,
    book,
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
    clipboard,
    close,
    cloudUpload,
    copy,
    dateRange,
    deleteForever,
    document,
    documentScanner,
    download,
    edit,
    errorCircle,
    expand,
    grid,
    home,
    incoming,
    info,
    laptop,
    layers,
    lock,
    lockOpen,
    moreVertical,
    package,
    personAdd,
    personSearch,
    plus,
    priceChange,
    printer,
    quoteRequest,
    radioOff,
    radioOn,
    receipt,
    restore,
    returnKey,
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
    truck,
    undo,
    unfold,
    users,
    wallet,
    warning,
};

// Paints `icon` scaled into `bounds` (kept square, centred).
void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color);

} // namespace oz::accounting
