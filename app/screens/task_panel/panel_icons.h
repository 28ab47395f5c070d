#pragma once
// The line icons of the task panel and its questions, drawn on the kit's 24-point grid
// (paintLineDrawing), so they stroke like every other icon of the application.
#include "components/form_kit/form_icon.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace oz {

enum class PanelIcon {
    PrinterOff, Info, Chat, Copy, Calendar, Flag, Receipt, Person, Folder, Ruler, Notes, Blocked, Pause, Replay,
    PrintingOff, ChevronRight, ChevronDown, BackChevron, BackArrow, Close, Refresh, Tag, Layers,
    Undo, Restart, Verified, Check, Lock, Stop, ArrowForward, Printer, Error, Swap, Attach,
};

void paintPanelIcon(QPainter &painter, PanelIcon icon, const QRectF &bounds, const QColor &colour);
// The icon as a kit control (the kit's button) takes it.
[[nodiscard]] ModuleIcon panelKitIcon(PanelIcon icon);

} // namespace oz
