#pragma once
// Where a printer's card stands on the floor plan. A place is stored as the card's centre in
// fractions, 0 to 1, of the plan's width and height, so that cards keep their places when the
// plan is resized; a card is drawn wholly inside the plan, pushed in from an edge it would
// cross. A plan smaller than a card draws it at the plan's top-left.
#include "core/models/printer.h"

#include <QPointF>
#include <QSizeF>

namespace oz::floorPlan {

inline constexpr qreal kCardWidth = 168;
inline constexpr qreal kCardHeight = 72;

// Both coordinates set.
[[nodiscard]] bool isPlaced(const Printer &printer);
// The stored fractions of a card whose top-left corner is at `topLeft`, each clamped to 0 … 1.
[[nodiscard]] QPointF fractionOf(QPointF topLeft, QSizeF plan);
// The top-left corner of a card centred on the stored point, before any clamp.
[[nodiscard]] QPointF topLeftOf(const Printer &printer, QSizeF plan);
// `topLeft` moved so that the card lies inside the plan.
[[nodiscard]] QPointF clampedTopLeft(QPointF topLeft, QSizeF plan);

} // namespace oz::floorPlan
