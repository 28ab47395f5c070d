#pragma once
// The rings a look of the application's own controls draws when the keyboard brings the focus:
// what its ButtonStyle hands the kit's button as `focusRing`, so that every control on a like
// ground shows the same ring.
//
//   static const ButtonStyle style = idleStyle(&metrics, &look, &focusRingOnSurface, motion);
#include <QColor>

namespace oz {

// White, a little faded, inside a coloured fill: a stage's main action, the discussion's send.
[[nodiscard]] QColor focusRingOnFill();

// The primary blue: a small icon square, the inbox header's buttons.
[[nodiscard]] QColor focusRingAccent();

// The primary blue, faded, on a quiet control on the surface: a secondary action, a card's
// footer strip.
[[nodiscard]] QColor focusRingOnSurface();

} // namespace oz
