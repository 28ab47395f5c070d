#pragma once
// The line icons of the accounting module, on the kit's 24-point grid and stroke: the kit's own
// where it has them (chevrons, cross, lock, building), the module's own besides (the sections' and the pane's).
#include "components/form_kit/form_icon.h"

#include <QColor>
#include <QRectF>

#include <optional>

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

// The same by the icon's number in AcIcon: the painter the kit's controls are handed.
void paintAcIconNumbered(QPainter &painter, int icon, const QRectF &bounds, const QColor &color);

// The icon as the kit's controls take it (a button's, a dialog's tile).
[[nodiscard]] KitIcon acKitIcon(AcIcon icon);
[[nodiscard]] std::optional<KitIcon> acKitIcon(std::optional<AcIcon> icon);

} // namespace oz::accounting
