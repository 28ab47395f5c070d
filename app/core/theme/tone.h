#pragma once
// The one colour filter of the production screens: the colour itself in light mode, its dark
// counterpart in dark mode (a fixed table first, a lightness flip otherwise). Cheap enough to
// call for every colour of every paint.
#include <QColor>

namespace oz {

[[nodiscard]] QColor tone(const QColor &color);

} // namespace oz
