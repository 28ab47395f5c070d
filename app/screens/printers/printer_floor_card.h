#pragma once
// A printer as the floor plan draws it: a white card of 168 × 72 with its status icon on a
// tinted square, its name in bold, and a dot with "Job #" and the current task, or its status
// label, in the status colour of the printer record. Selected, the border is blue; lifted
// (being moved, or the copy that follows the pointer out of the tray) it grows by 4 % about its
// centre under a larger shadow.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QPixmap>
#include <QRectF>

class QPainter;

namespace oz {

struct FloorCardTexts {
    QString name;
    QString line; // "Job #12", or the status label
};

[[nodiscard]] FloorCardTexts floorCardTexts(const Printer &printer);
// `lift` runs from 0 (resting) to 1 (lifted).
void paintFloorCard(QPainter &painter, const QRectF &card, const Printer &printer, bool selected, qreal lift, const ScreenTheme &theme);
// The lifted card with room for its shadow; the card's top-left lies at kFloorCardMargin.
[[nodiscard]] QPixmap floorCardPixmap(const Printer &printer, bool selected, qreal devicePixelRatio, const ScreenTheme &theme);
inline constexpr int kFloorCardMargin = 12;

} // namespace oz
