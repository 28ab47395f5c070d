/*
 * Converts between a card's top-left corner in the plan and its stored centre fractions, and keeps
 * a drawn card inside the plan.
 */
#include "screens/printers/floor_plan_geometry.h"

#include <algorithm>

namespace oz::floorPlan {

bool isPlaced(const Printer &printer)
{
    // Tests that the coordinates are set, not their values, so a stored 0 counts as placed.
    return printer.floorX && printer.floorY;
}

QPointF fractionOf(QPointF topLeft, QSizeF plan)
{
    // In a plan 400 wide, a left edge of 116 gives (116 + 84) / 400 = 0.5; a plan without length
    // gives 0 instead of dividing by zero.
    const auto fraction = [](qreal centre, qreal length) { return length > 0 ? std::clamp(centre / length, 0.0, 1.0) : 0.0; };
    return {fraction(topLeft.x() + kCardWidth / 2, plan.width()), fraction(topLeft.y() + kCardHeight / 2, plan.height())};
}

QPointF topLeftOf(const Printer &printer, QSizeF plan)
{
    return {printer.floorX.value_or(0) * plan.width() - kCardWidth / 2, printer.floorY.value_or(0) * plan.height() - kCardHeight / 2};
}

QPointF clampedTopLeft(QPointF topLeft, QSizeF plan)
{
    // std::clamp needs low <= high; with no room the card keeps to the top-left.
    const auto inside = [](qreal value, qreal room) { return room <= 0 ? 0.0 : std::clamp(value, 0.0, room); };
    return {inside(topLeft.x(), plan.width() - kCardWidth), inside(topLeft.y(), plan.height() - kCardHeight)};
}

} // namespace oz::floorPlan
